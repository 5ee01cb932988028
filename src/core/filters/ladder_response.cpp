#include "core/filters/ladder_response.h"

#include "core/complex/complex.h"
#include "core/numbers/constants.h"

#include <cmath>

namespace tx {
namespace {

constexpr long double kSweepStart = 1000000;
constexpr long double kSweepStop = 30000000;
constexpr long double kSweepStep = 10000;

using Placement = LadderBranch::Placement;
using Form = LadderBranch::Form;

// What the three designers show differently.
struct LadderRules {
    double swrCap;
    bool showsReflection;
    bool foldsGain;  // a loss above 0 dB is shown as its negative
};

LadderRules rulesOf(FilterTopology topology) {
    if (topology == FilterTopology::BandPassLadder) return {15, false, true};
    return {10, true, false};
}

TComplex elementImpedance(const FilterElement& e, long double omega, double r) {
    switch (e.kind) {
        case ElementKind::Capacitor:
            return TComplex::From(r, static_cast<double>(-1 / (omega * e.value)));
        case ElementKind::Inductor:
            return TComplex::From(r, static_cast<double>(omega * e.value));
        case ElementKind::Resistor:
            break;
    }
    return TComplex::From(static_cast<double>(e.value) + r, 0);
}

TComplex parallel(const TComplex& a, const TComplex& b) { return (a * b) / (a + b); }

// A series branch as its impedance, a shunt branch as its admittance. A pair across the line
// adds admittances, so that a resonance never divides 0 by 0.
TComplex branchTerm(const LadderBranch& b, const std::vector<TComplex>& z) {
    const bool series = b.placement == Placement::Series;
    switch (b.form) {
        case Form::Single:
            break;
        case Form::SeriesPair: {
            const TComplex sum = z[b.second] + z[b.first];
            return series ? sum : TComplex::Inverse(sum);
        }
        case Form::ParallelPair:
            return series ? parallel(z[b.first], z[b.second])
                          : TComplex::Inverse(z[b.first]) + TComplex::Inverse(z[b.second]);
    }
    return series ? z[b.first] : TComplex::Inverse(z[b.first]);
}

// Source voltage over load voltage by the continuant v(k) = v(k-2) + v(k-1) x(k) over the
// alternating series impedances and shunt admittances, the source resistance the first
// series term and the load admittance part of the last shunt term.
TComplex voltageRatio(const std::vector<LadderBranch>& ladder, const std::vector<TComplex>& terms,
                      const TComplex& source, const TComplex& loadAdmittance) {
    TComplex before = TComplex::From(0, 0);
    TComplex last = TComplex::From(1, 0);
    const auto step = [&](const TComplex& x) {
        TComplex next = before + last * x;
        before = last;
        last = next;
    };
    TComplex pending = source;
    bool pendingIsSeries = true;
    for (size_t i = 0; i < ladder.size(); ++i) {
        const bool series = ladder[i].placement == Placement::Series;
        if (series == pendingIsSeries) {
            pending = pending + terms[i];
        } else {
            step(pending);
            pending = terms[i];
            pendingIsSeries = series;
        }
    }
    if (pendingIsSeries) {
        step(pending);
        step(loadAdmittance);
    } else {
        step(pending + loadAdmittance);
    }
    return last;
}

// The impedance the source sees: the ladder folded from the load towards the source.
TComplex inputImpedance(const std::vector<LadderBranch>& ladder, const std::vector<TComplex>& terms,
                        const TComplex& loadAdmittance) {
    TComplex folded = loadAdmittance;
    bool isAdmittance = true;
    for (size_t i = ladder.size(); i-- > 0;) {
        const bool shunt = ladder[i].placement == Placement::Shunt;
        if (shunt != isAdmittance) {
            folded = TComplex::Inverse(folded);
            isAdmittance = shunt;
        }
        folded = folded + terms[i];
    }
    return isAdmittance ? TComplex::Inverse(folded) : folded;
}

TFrec record(long double f, const TComplex& k, const TComplex& zin, const TComplex& termination,
             const LadderRules& rules) {
    double loss = -20 * std::log10(k.Z / 2);
    if (rules.foldsGain && loss > 0) loss = -loss;
    const double gamma = ((zin - termination) / (zin + termination)).Z;
    double swr = gamma >= 1 ? rules.swrCap : (1 + gamma) / (1 - gamma);
    if (swr > rules.swrCap) swr = rules.swrCap;
    double reflection = 0;
    if (rules.showsReflection) reflection = (gamma >= 1 || gamma <= 0) ? 0.99 : gamma;
    return {static_cast<double>(f / 1000000), loss, swr, 0, k.Degree, reflection};
}

}  // namespace

void analyseLadder(const FilterCircuit& circuit, ResponseList& list, std::mt19937_64* elementLoss) {
    list.clear();
    list.reserve(kSweepPoints);
    const LadderRules rules = rulesOf(circuit.topology);
    const TComplex termination = TComplex::From(static_cast<double>(circuit.termination), 0);
    const TComplex loadAdmittance = TComplex::Inverse(termination);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<TComplex> z(circuit.elements.size()), terms(circuit.ladder.size());
    // Stepping by repeated addition, as the sweep always has.
    for (long double f = kSweepStart; f <= kSweepStop; f += kSweepStep) {
        const long double omega = kTwoPi * f;
        for (size_t i = 0; i < z.size(); ++i)
            z[i] = elementImpedance(circuit.elements[i], omega, elementLoss ? uniform(*elementLoss) / 1000 : 0);
        for (size_t i = 0; i < terms.size(); ++i) terms[i] = branchTerm(circuit.ladder[i], z);
        const TComplex k = voltageRatio(circuit.ladder, terms, termination, loadAdmittance);
        list.push_back(record(f, k, inputImpedance(circuit.ladder, terms, loadAdmittance), termination, rules));
    }
}

std::optional<double> lowPassCutoff(const ResponseList& list) {
    for (const TFrec& r : list)
        if (r.loss <= -3.0) return r.Frequency;
    return std::nullopt;
}

std::optional<double> ellipticCutoff(const ResponseList& list) {
    for (const TFrec& r : list)
        if (r.loss > -3.1 && r.loss <= -3.0) return r.Frequency;
    return std::nullopt;
}

}  // namespace tx
