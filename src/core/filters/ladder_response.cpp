#include "core/filters/ladder_response.h"

#include "core/complex/complex_parts.h"
#include "core/numbers/constants.h"
#include "core/system/helper_thread.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>

namespace tx {
namespace {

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
        case ElementKind::Inductor: {
            const double x = static_cast<double>(omega * e.value);
            return Parts::From(e.q > 0 ? r + x / e.q : r, x);
        }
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

// The values of the points being analysed, point by point.
struct SweepValues {
    explicit SweepValues(const Parts* pointTerms) : terms(pointTerms) {}
    const Parts* terms;  // the points' branch terms, point by point, branch by branch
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

// The input reflection Gamma = (1 - R Yin) / (1 + R Yin) from the input admittance, never from
// an inverted one: the ladder is folded from the load towards the source as the voltage V and
// current I of a load voltage of 1 (a series term adds z I to V, a shunt term y V to I), so Yin
// = I / V and Gamma = (V - R I) / (V + R I). The divisor V + R I is the source voltage, at least
// twice the load voltage in a passive ladder: an anti-resonance with |Zin| far above R gives
// Gamma near 1 rather than a division error. Leaves V - R I in v.last, V + R I in v.pending.
void reflectionParts(const std::vector<LadderBranch>& ladder, size_t count, const Parts& termination,
                     const Parts& loadAdmittance, SweepValues& v) {
    const size_t branches = ladder.size();
    Parts* voltage = v.before;
    Parts* current = v.pending;
    for (size_t p = 0; p < count; ++p) {
        voltage[p] = Parts::From(1, 0);
        current[p] = loadAdmittance;
    }
    for (size_t i = branches; i-- > 0;) {
        const bool shunt = ladder[i].placement == Placement::Shunt;
        for (size_t p = 0; p < count; ++p) {
            const Parts& term = v.terms[p * branches + i];
            if (shunt)
                current[p] = current[p] + term * voltage[p];
            else
                voltage[p] = voltage[p] + term * current[p];
        }
    }
    for (size_t p = 0; p < count; ++p) {
        const Parts drop = termination * current[p];
        v.last[p] = voltage[p] - drop;
        v.pending[p] = voltage[p] + drop;
    }
}

// What a sweep works on, kept by each thread that sweeps from one sweep to the next (a fresh
// buffer of this size is fresh pages, each a page fault): the frequencies, by repeated addition
// as the sweep always has; each element's loss at each, point by point, drawn in that order (none
// without loss); and the branch terms, point by point, branch by branch.
struct SweepBuffers {
    std::vector<long double> frequencies;
    SweepSpan span;
    std::vector<double> losses;
    std::vector<ComplexParts> terms;
    size_t elements = 0;

    static SweepBuffers& forCircuit(const FilterCircuit& circuit, std::mt19937_64* elementLoss,
                                    const SweepSpan& span = kFilterSweep) {
        static thread_local SweepBuffers buffers;
        if (buffers.frequencies.empty() || buffers.span != span) buffers.take(span);
        buffers.elements = circuit.elements.size();
        buffers.losses.clear();
        if (elementLoss) {
            buffers.losses.resize(buffers.points() * buffers.elements);
            std::uniform_real_distribution<double> uniform(0.0, 1.0);
            for (double& loss : buffers.losses) loss = uniform(*elementLoss) / 1000;
        }
        buffers.terms.resize(buffers.points() * circuit.ladder.size());
        return buffers;
    }
    size_t points() const { return frequencies.size(); }
    void take(const SweepSpan& sweep) {
        span = sweep;
        frequencies.clear();
        if (sweep == kFilterSweep) {
            for (long double f = sweep.start; f <= sweep.stop; f += kSweepStep) frequencies.push_back(f);
        } else {
            const long double step = (sweep.stop - sweep.start) / (kSweepPoints - 1);
            for (int i = 0; i < kSweepPoints; ++i) frequencies.push_back(sweep.start + i * step);
        }
    }
    double loss(size_t point, size_t element) const { return losses.empty() ? 0 : losses[point * elements + element]; }
};

// The analysis in two stages, each of any run of points, written into the records at the
// points' places: the first (ratiosAndLosses) gives every record but its SWR and reflection and
// keeps the points' branch terms, the second (reflections) those two. A stage of several points throws
// ComplexDivisionByZero when any of them does.
class LadderStages {
public:
    LadderStages(const FilterCircuit& circuit, SweepBuffers& inputs, ResponseList& records)
        : circuit_(circuit),
          inputs_(inputs),
          records_(records),
          rules_(rulesOf(circuit.topology)),
          termination_(Parts::From(static_cast<double>(circuit.termination), 0)),
          loadAdmittance_(Parts::Inverse(termination_)) {}

    // Points first ... first + count - 1, count at most kInterleaved. Safe to run on two threads
    // at once for different points.
    void ratiosAndLosses(size_t first, size_t count) const {
        const size_t elements = inputs_.elements, branches = circuit_.ladder.size();
        thread_local std::vector<Parts> z;
        z.resize(kInterleaved * elements);
        for (size_t p = 0; p < count; ++p) {
            const long double omega = kTwoPi * inputs_.frequencies[first + p];
            for (size_t i = 0; i < elements; ++i)
                z[p * elements + i] = elementImpedance(circuit_.elements[i], omega, inputs_.loss(first + p, i));
        }
        Parts* terms = inputs_.terms.data() + first * branches;
        for (size_t i = 0; i < branches; ++i)
            for (size_t p = 0; p < count; ++p)
                terms[p * branches + i] = branchTerm(circuit_.ladder[i], z.data() + p * elements);
        SweepValues v{terms};
        voltageRatios(circuit_.ladder, count, termination_, loadAdmittance_, v);
        for (size_t p = 0; p < count; ++p) {
            const TComplex& k = v.ratio[p];
            double loss = -20 * std::log10(k.Z / 2);
            if (rules_.foldsGain && loss > 0) loss = -loss;
            records_[first + p] = {static_cast<double>(inputs_.frequencies[first + p] / 1000000), loss, 0, 0, k, 0};
        }
    }

    // As ratiosAndLosses(), for points whose first stage has run.
    void reflections(size_t first, size_t count) const {
        SweepValues v{inputs_.terms.data() + first * circuit_.ladder.size()};
        reflectionParts(circuit_.ladder, count, termination_, loadAdmittance_, v);
        for (size_t p = 0; p < count; ++p) {
            const double gamma = Parts::QuotientModulus(v.last[p], v.pending[p]);
            double swr = gamma >= 1 ? rules_.swrCap : (1 + gamma) / (1 - gamma);
            if (swr > rules_.swrCap) swr = rules_.swrCap;
            TFrec& r = records_[first + p];
            r.swr = swr;
            if (rules_.showsReflection) r.reflection = (gamma >= 1 || gamma <= 0) ? 0.99 : gamma;
        }
    }

    // Both stages, kInterleaved points at a time, one thread; stops at the first point whose
    // analysis throws, with the records cut there, and passes the exception on.
    void oneByOne() const {
        const size_t points = inputs_.points();
        for (size_t batch = 0; batch < points; batch += kInterleaved) {
            const size_t count = std::min(kInterleaved, points - batch);
            try {
                ratiosAndLosses(batch, count);
                reflections(batch, count);
            } catch (const ComplexDivisionByZero&) {
                // Which point threw is not known: they are taken again one at a time.
                for (size_t p = batch; p < batch + count; ++p) {
                    try {
                        ratiosAndLosses(p, 1);
                        reflections(p, 1);
                    } catch (const ComplexDivisionByZero&) {
                        records_.resize(p);
                        throw;
                    }
                }
            }
        }
    }

private:
    const FilterCircuit& circuit_;
    SweepBuffers& inputs_;  // the first stage writes the terms
    ResponseList& records_;
    const LadderRules rules_;
    const Parts termination_;
    const Parts loadAdmittance_;
};

// Claims of the sweep's batches of kInterleaved points from both ends, the calling thread's from
// the first on, the helper thread's from the last back, so that each writes records and terms
// of its own (and no cache line goes back and forth), and how many claimed batches are done.
// Each claim takes one batch: with at most `count` claims granted the two ends never overlap.
class BatchClaims {
public:
    explicit BatchClaims(size_t points) : count_((points + kInterleaved - 1) / kInterleaved) {}
    // The next batch's first point, or none.
    std::optional<size_t> next(SharingThread thread) {
        if (granted_.fetch_add(1) >= count_) return std::nullopt;
        const size_t batch = thread == SharingThread::Caller ? fromFirst_++ : count_ - 1 - fromLast_++;
        return batch * kInterleaved;
    }
    void markDone() { done_.fetch_add(1); }
    // Spins until every batch is done: the other thread finishes at most one.
    void awaitAll() const {
        while (done_.load() < count_) std::this_thread::yield();
    }

private:
    const size_t count_;
    std::atomic<size_t> granted_ = 0, done_ = 0;
    size_t fromFirst_ = 0, fromLast_ = 0;  // each counted by one thread only
};

// The sweep shared with the helper thread. With `withLosses`, in two stages: the first stage of
// every point, then `withLosses` on the calling thread while the helper thread runs the second
// stage; without, both stages batch by batch. Returns whether every point's analysis went through.
bool analyseTogether(const LadderStages& stages, size_t points, ResponseList& records,
                     const std::function<void(const ResponseList&)>& withLosses) {
    std::atomic<bool> failed = false;
    const auto run = [&](BatchClaims& claims, SharingThread thread, auto analyse) {
        while (const auto first = claims.next(thread)) {
            try {
                analyse(*first, std::min(kInterleaved, points - *first));
            } catch (const ComplexDivisionByZero&) {
                failed = true;
            }
            claims.markDone();
        }
        claims.awaitAll();
    };
    const auto ratiosAndLosses = [&](size_t first, size_t count) { stages.ratiosAndLosses(first, count); };
    const auto reflections = [&](size_t first, size_t count) { stages.reflections(first, count); };
    const auto both = [&](size_t first, size_t count) {
        stages.ratiosAndLosses(first, count);
        stages.reflections(first, count);
    };
    BatchClaims whole(points), firstStage(points), secondStage(points);
    shareWithHelperThread([&](SharingThread thread) {
        if (!withLosses) return run(whole, thread, both);
        run(firstStage, thread, ratiosAndLosses);
        if (failed) return;
        if (thread == SharingThread::Caller) withLosses(records);
        run(secondStage, thread, reflections);
    });
    return !failed;
}

}  // namespace

namespace {

LadderStages stagesFor(const FilterCircuit& circuit, SweepBuffers& inputs, ResponseList& list) {
    try {
        return LadderStages(circuit, inputs, list);
    } catch (const ComplexDivisionByZero&) {  // a zero termination: no point at all
        list.clear();
        throw;
    }
}

}  // namespace

void analyseLadder(const FilterCircuit& circuit, ResponseList& list, std::mt19937_64* elementLoss,
                   const std::function<void(const ResponseList&)>& withLosses, const SweepSpan& span) {
    SweepBuffers& inputs = SweepBuffers::forCircuit(circuit, elementLoss, span);
    const LadderStages stages = stagesFor(circuit, inputs, list);
    list.resize(inputs.points());  // every record is written again
    // A point that throws is rare (a resonance hit exactly): the sweep is then taken again on
    // one thread, which keeps the points before it.
    if (!analyseTogether(stages, inputs.points(), list, withLosses)) stages.oneByOne();
}

void analyseLadderHere(const FilterCircuit& circuit, ResponseList& list) {
    SweepBuffers& inputs = SweepBuffers::forCircuit(circuit, nullptr);
    const LadderStages stages = stagesFor(circuit, inputs, list);
    list.resize(inputs.points());
    stages.oneByOne();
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
