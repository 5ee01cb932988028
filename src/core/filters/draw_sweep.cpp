#include "core/filters/draw_sweep.h"

#include "core/complex/complex.h"
#include "core/filters/ladder_response.h"
#include "core/numbers/constants.h"

#include <cmath>

namespace tx {
namespace {

using Placement = LadderBranch::Placement;
using Form = LadderBranch::Form;

// A complex value as two doubles: std::complex's division guards against overflow and NaN,
// which a ladder between finite terminations never needs, and cost as much as the rest.
struct Z {
    double re, im;
};
Z operator+(Z a, Z b) { return {a.re + b.re, a.im + b.im}; }
Z operator-(Z a, Z b) { return {a.re - b.re, a.im - b.im}; }
Z operator*(Z a, Z b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
double norm(Z a) { return a.re * a.re + a.im * a.im; }

[[noreturn, gnu::cold]] void divisionByZero() { throw ComplexDivisionByZero(); }

inline Z inverse(Z a) {
    const double q = norm(a);
    if (q <= 1e-12) [[unlikely]]
        divisionByZero();
    const double r = 1 / q;
    return {a.re * r, -a.im * r};
}

Z elementImpedance(const FilterElement& e, double omega) {
    switch (e.kind) {
        case ElementKind::Capacitor:
            return {0, -1 / (omega * static_cast<double>(e.value))};
        case ElementKind::Inductor: {
            const double x = omega * static_cast<double>(e.value);
            return {e.q > 0 ? x / e.q : 0, x};
        }
        case ElementKind::Resistor:
            break;
    }
    return {static_cast<double>(e.value), 0};
}

// A series branch as its impedance, a shunt branch as its admittance, as the exact sweep forms
// them; a lone capacitor across the line as j omega C, which the exact sweep reaches by inverting
// its impedance.
Z branchTerm(const LadderBranch& b, const Z* z, const FilterCircuit& circuit, double omega) {
    const bool series = b.placement == Placement::Series;
    switch (b.form) {
        case Form::Single:
            if (!series && circuit.elements[static_cast<size_t>(b.first)].kind == ElementKind::Capacitor)
                return {0, omega * static_cast<double>(circuit.elements[static_cast<size_t>(b.first)].value)};
            break;
        case Form::SeriesPair: {
            const Z sum = z[b.second] + z[b.first];
            return series ? sum : inverse(sum);
        }
        case Form::ParallelPair:
            return series ? z[b.first] * z[b.second] * inverse(z[b.first] + z[b.second])
                          : inverse(z[b.first]) + inverse(z[b.second]);
    }
    return series ? z[b.first] : inverse(z[b.first]);
}

}  // namespace

const std::vector<double>& drawSweepOmegas() {
    static const std::vector<double> omegas = [] {
        std::vector<double> w;
        for (long double f = 1000000; f <= 30000000; f += 10000) w.push_back(static_cast<double>(kTwoPi * f));
        return w;
    }();
    return omegas;
}

void sweepDraw(const FilterCircuit& circuit, double* loss, double* swr) {
    const bool bandPass = circuit.topology == FilterTopology::BandPassLadder;
    const double swrCap = bandPass ? 15 : 10;
    const double r = static_cast<double>(circuit.termination);
    const Z load = inverse({r, 0});
    const std::vector<LadderBranch>& ladder = circuit.ladder;
    const size_t elements = circuit.elements.size(), branches = ladder.size();
    std::vector<Z> z(elements), terms(branches);
    // The elements whose impedance a branch reads (a lone capacitor across the line does not).
    std::vector<size_t> read;
    for (size_t i = 0; i < elements; ++i)
        for (const LadderBranch& b : ladder) {
            const bool lone = b.form == Form::Single && b.placement == Placement::Shunt &&
                              circuit.elements[i].kind == ElementKind::Capacitor;
            if ((b.first == static_cast<int>(i) && !lone) || b.second == static_cast<int>(i)) {
                read.push_back(i);
                break;
            }
        }
    const std::vector<double>& omegas = drawSweepOmegas();
    for (size_t p = 0; p < omegas.size(); ++p) {
        for (const size_t i : read) z[i] = elementImpedance(circuit.elements[i], omegas[p]);
        for (size_t i = 0; i < branches; ++i) terms[i] = branchTerm(ladder[i], z.data(), circuit, omegas[p]);
        // Source over load voltage by the continuant over alternating series impedances and
        // shunt admittances, the source resistance the first series term.
        Z before{0, 0}, last{1, 0}, pending{r, 0};
        bool pendingIsSeries = true;
        for (size_t i = 0; i < branches; ++i) {
            const bool series = ladder[i].placement == Placement::Series;
            if (series == pendingIsSeries) {
                pending = pending + terms[i];
            } else {
                const Z next = before + last * pending;
                before = last;
                last = next;
                pending = terms[i];
            }
            pendingIsSeries = series;
        }
        if (pendingIsSeries) {
            const Z next = before + last * pending;
            before = last;
            last = next;
            pending = load;
        } else {
            pending = pending + load;
        }
        const Z ratio = before + last * pending;
        // -20 log10(|ratio| / 2) by the natural logarithm, which costs less than log10.
        double l = -4.3429448190325182765 * std::log(norm(ratio) / 4);
        if (bandPass && l > 0) l = -l;
        loss[p] = l;
        // The input reflection from the load back: V and I of a load voltage of 1.
        Z voltage{1, 0}, current = load;
        for (size_t i = branches; i-- > 0;) {
            if (ladder[i].placement == Placement::Shunt)
                current = current + terms[i] * voltage;
            else
                voltage = voltage + terms[i] * current;
        }
        const Z drop = Z{r, 0} * current;
        const double gamma = std::sqrt(norm(voltage - drop) / norm(voltage + drop));
        const double s = gamma >= 1 ? swrCap : (1 + gamma) / (1 - gamma);
        swr[p] = s > swrCap ? swrCap : s;
    }
}

}  // namespace tx
