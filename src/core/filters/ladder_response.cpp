#include "core/filters/ladder_response.h"

#include "core/complex/complex_parts.h"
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

// A sweep carries its values as ComplexParts: TComplex's arithmetic without a polar form kept
// for every intermediate. The two values whose polar form is read (the voltage ratio and the
// input reflection) are built as TComplex by their last operation.
using Parts = ComplexParts;

Parts elementImpedance(const FilterElement& e, long double omega, double r) {
    switch (e.kind) {
        case ElementKind::Capacitor:
            return Parts::From(r, static_cast<double>(-1 / (omega * e.value)));
        case ElementKind::Inductor:
            return Parts::From(r, static_cast<double>(omega * e.value));
        case ElementKind::Resistor:
            break;
    }
    return Parts::From(static_cast<double>(e.value) + r, 0);
}

Parts parallel(const Parts& a, const Parts& b) { return (a * b) / (a + b); }

// A series branch as its impedance, a shunt branch as its admittance. A pair across the line
// adds admittances, so that a resonance never divides 0 by 0.
Parts branchTerm(const LadderBranch& b, const Parts* z) {
    const bool series = b.placement == Placement::Series;
    switch (b.form) {
        case Form::Single:
            break;
        case Form::SeriesPair: {
            const Parts sum = z[b.second] + z[b.first];
            return series ? sum : Parts::Inverse(sum);
        }
        case Form::ParallelPair:
            return series ? parallel(z[b.first], z[b.second])
                          : Parts::Inverse(z[b.first]) + Parts::Inverse(z[b.second]);
    }
    return series ? z[b.first] : Parts::Inverse(z[b.first]);
}

// Each point's analysis is one long chain of dependent extended-precision operations, and the
// processor overlaps independent chains only when their instructions come close together. So
// the points are analysed eight at a time, stage by stage; each point still takes exactly the
// operations, in the order, that it takes alone.
constexpr size_t kInterleaved = 8;

// Up to kInterleaved consecutive points of the sweep, with each element's loss at each.
struct SweepPoints {
    size_t count = 0;
    long double f[kInterleaved];
    std::vector<double> losses;  // point by point, element by element
};

// The values of the points being analysed; z and terms point by point like the losses.
struct SweepValues {
    std::vector<Parts> z, terms;
    Parts before[kInterleaved], last[kInterleaved], pending[kInterleaved];
    TComplex ratio[kInterleaved];
};

// Source voltage over load voltage by the continuant v(k) = v(k-2) + v(k-1) x(k) over the
// alternating series impedances and shunt admittances, the source resistance the first
// series term and the load admittance part of the last shunt term. Leaves it in v.ratio.
void voltageRatios(const std::vector<LadderBranch>& ladder, size_t count, const Parts& source,
                   const Parts& loadAdmittance, SweepValues& v) {
    const size_t branches = ladder.size();
    const auto step = [&](size_t p, const Parts& x) {
        const Parts next = v.before[p] + v.last[p] * x;
        v.before[p] = v.last[p];
        v.last[p] = next;
    };
    // The last step builds the ratio as a TComplex, whose polar form is read.
    const auto lastStep = [&](size_t p, const Parts& x) {
        v.ratio[p] = v.before[p].toComplex() + (v.last[p] * x).toComplex();
    };
    for (size_t p = 0; p < count; ++p) {
        v.before[p] = Parts::From(0, 0);
        v.last[p] = Parts::From(1, 0);
        v.pending[p] = source;
    }
    bool pendingIsSeries = true;
    for (size_t i = 0; i < branches; ++i) {
        const bool series = ladder[i].placement == Placement::Series;
        for (size_t p = 0; p < count; ++p) {
            const Parts& term = v.terms[p * branches + i];
            if (series == pendingIsSeries) {
                v.pending[p] = v.pending[p] + term;
            } else {
                step(p, v.pending[p]);
                v.pending[p] = term;
            }
        }
        pendingIsSeries = series;
    }
    for (size_t p = 0; p < count; ++p) {
        if (pendingIsSeries) {
            step(p, v.pending[p]);
            lastStep(p, loadAdmittance);
        } else {
            lastStep(p, v.pending[p] + loadAdmittance);
        }
    }
}

// The impedance the source sees: the ladder folded from the load towards the source. Leaves
// it in v.pending.
void inputImpedances(const std::vector<LadderBranch>& ladder, size_t count, const Parts& loadAdmittance,
                     SweepValues& v) {
    const size_t branches = ladder.size();
    Parts* folded = v.pending;
    for (size_t p = 0; p < count; ++p) folded[p] = loadAdmittance;
    bool isAdmittance = true;
    for (size_t i = branches; i-- > 0;) {
        const bool shunt = ladder[i].placement == Placement::Shunt;
        const bool inverts = shunt != isAdmittance;
        isAdmittance = shunt;
        for (size_t p = 0; p < count; ++p)
            folded[p] = (inverts ? Parts::Inverse(folded[p]) : folded[p]) + v.terms[p * branches + i];
    }
    if (isAdmittance)
        for (size_t p = 0; p < count; ++p) folded[p] = Parts::Inverse(folded[p]);
}

TFrec record(long double f, const TComplex& k, const Parts& zin, const Parts& termination, const LadderRules& rules) {
    double loss = -20 * std::log10(k.Z / 2);
    if (rules.foldsGain && loss > 0) loss = -loss;
    const double gamma = Parts::QuotientModulus(zin - termination, zin + termination);
    double swr = gamma >= 1 ? rules.swrCap : (1 + gamma) / (1 - gamma);
    if (swr > rules.swrCap) swr = rules.swrCap;
    double reflection = 0;
    if (rules.showsReflection) reflection = (gamma >= 1 || gamma <= 0) ? 0.99 : gamma;
    return {static_cast<double>(f / 1000000), loss, swr, 0, k, reflection};
}

class LadderSweep {
public:
    LadderSweep(const FilterCircuit& circuit, ResponseList& list)
        : circuit_(circuit),
          list_(list),
          rules_(rulesOf(circuit.topology)),
          termination_(Parts::From(static_cast<double>(circuit.termination), 0)),
          loadAdmittance_(Parts::Inverse(termination_)) {
        values_.z.resize(kInterleaved * circuit.elements.size());
        values_.terms.resize(kInterleaved * circuit.ladder.size());
    }

    // Appends the points' records, or those of the points before one whose analysis throws.
    void analyse(const SweepPoints& points) {
        try {
            analyseTogether(points, 0, points.count);
        } catch (const ComplexDivisionByZero&) {
            // Which point threw is not known: they are taken again one at a time.
            for (size_t p = 0; p < points.count; ++p) analyseTogether(points, p, 1);
        }
    }

private:
    // Appends the records of points first ... first + count - 1 once all of them are analysed.
    void analyseTogether(const SweepPoints& points, size_t first, size_t count) {
        const size_t elements = circuit_.elements.size(), branches = circuit_.ladder.size();
        for (size_t p = 0; p < count; ++p) {
            const long double omega = kTwoPi * points.f[first + p];
            for (size_t i = 0; i < elements; ++i)
                values_.z[p * elements + i] =
                    elementImpedance(circuit_.elements[i], omega, points.losses[(first + p) * elements + i]);
        }
        for (size_t i = 0; i < branches; ++i)
            for (size_t p = 0; p < count; ++p)
                values_.terms[p * branches + i] = branchTerm(circuit_.ladder[i], &values_.z[p * elements]);
        voltageRatios(circuit_.ladder, count, termination_, loadAdmittance_, values_);
        inputImpedances(circuit_.ladder, count, loadAdmittance_, values_);
        for (size_t p = 0; p < count; ++p)
            list_.push_back(record(points.f[first + p], values_.ratio[p], values_.pending[p], termination_, rules_));
    }

    const FilterCircuit& circuit_;
    ResponseList& list_;
    const LadderRules rules_;
    const Parts termination_;
    const Parts loadAdmittance_;
    SweepValues values_;
};

}  // namespace

void analyseLadder(const FilterCircuit& circuit, ResponseList& list, std::mt19937_64* elementLoss) {
    list.clear();
    list.reserve(kSweepPoints);
    LadderSweep sweep(circuit, list);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const size_t elements = circuit.elements.size();
    SweepPoints points;
    points.losses.resize(kInterleaved * elements);
    // Stepping by repeated addition, as the sweep always has.
    for (long double f = kSweepStart; f <= kSweepStop; f += kSweepStep) {
        points.f[points.count] = f;
        for (size_t i = 0; i < elements; ++i)
            points.losses[points.count * elements + i] = elementLoss ? uniform(*elementLoss) / 1000 : 0;
        if (++points.count == kInterleaved) {
            sweep.analyse(points);
            points.count = 0;
        }
    }
    sweep.analyse(points);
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
