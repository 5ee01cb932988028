// The low-pass design and 2,901-point sweep with TComplex against the same ladder swept with
// std::complex<double>, in one run: what the sweep costs beyond its arithmetic. Each alone, and
// the two timed in turn (goal: the ratio at most 1.5).
#include "core/filters/filter_circuit.h"
#include "core/filters/ladder_response.h"
#include "core/filters/lowpass_design.h"
#include "core/numbers/constants.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using namespace tx;
using Complex = std::complex<double>;
using Placement = LadderBranch::Placement;
using Form = LadderBranch::Form;

Complex impedanceOf(const FilterElement& e, double omega) {
    const double value = static_cast<double>(e.value);
    if (e.kind == ElementKind::Capacitor) return {0, -1 / (omega * value)};
    if (e.kind == ElementKind::Inductor) return {0, omega * value};
    return {value, 0};
}

// A series branch as impedance, a shunt branch as admittance.
Complex termOf(const LadderBranch& b, const std::vector<Complex>& z) {
    const bool series = b.placement == Placement::Series;
    if (b.form == Form::SeriesPair) return series ? z[b.first] + z[b.second] : 1.0 / (z[b.first] + z[b.second]);
    if (b.form == Form::ParallelPair)
        return series ? z[b.first] * z[b.second] / (z[b.first] + z[b.second]) : 1.0 / z[b.first] + 1.0 / z[b.second];
    return series ? z[b.first] : 1.0 / z[b.first];
}

// A point as the reference keeps it: the figures of a TFrec, the voltage ratio kept whole
// (its phase computed only when read, as analyseLadder() does).
struct ReferencePoint {
    double frequency, loss, swr;
    Complex ratio;
    double reflection;
};

// The reference sweep: source resistance, ladder and load as analyseLadder() takes them, the
// voltage ratio by the continuant, the input admittance folded from the load, and the same
// figures per point (transducer gain, SWR from the reflection, the ratio).
void referenceSweep(const FilterCircuit& circuit, std::vector<ReferencePoint>& list) {
    list.clear();
    const double r = static_cast<double>(circuit.termination);
    std::vector<Complex> z(circuit.elements.size()), terms(circuit.ladder.size());
    for (long double f = 1000000; f <= 30000000; f += 10000) {
        const double omega = static_cast<double>(kTwoPi * f);
        for (size_t i = 0; i < z.size(); ++i) z[i] = impedanceOf(circuit.elements[i], omega);
        for (size_t i = 0; i < terms.size(); ++i) terms[i] = termOf(circuit.ladder[i], z);
        // Continuant over alternating series impedances and shunt admittances.
        Complex before = 0, last = 1, pending = r;
        bool pendingIsSeries = true;
        for (size_t i = 0; i < terms.size(); ++i) {
            const bool series = circuit.ladder[i].placement == Placement::Series;
            if (series == pendingIsSeries) {
                pending += terms[i];
                continue;
            }
            const Complex next = before + last * pending;
            before = last, last = next, pending = terms[i], pendingIsSeries = series;
        }
        Complex k = before + last * (pendingIsSeries ? pending : pending + 1.0 / r);
        if (pendingIsSeries) k = last + k / r;
        // The reflection from the input admittance I / V, folding V and I from the load.
        Complex voltage = 1, current = 1.0 / r;
        for (size_t i = terms.size(); i-- > 0;) {
            if (circuit.ladder[i].placement == Placement::Shunt)
                current += terms[i] * voltage;
            else
                voltage += terms[i] * current;
        }
        const double loss = -20 * std::log10(std::abs(k) / 2);
        const double gamma = std::abs((voltage - r * current) / (voltage + r * current));
        const double swr = gamma >= 1 ? 10 : std::min((1 + gamma) / (1 - gamma), 10.0);
        list.push_back({static_cast<double>(f / 1000000), loss, swr, k, gamma});
    }
}

LowPassDesign chebyshev() {
    LowPassDesign design;
    design.g = lowPassCoefficients(LowPassType::Chebyshev, 1);
    return design;
}

// Whether the reference still sweeps the ladder analyseLadder() sweeps (the same loss and
// SWR at every point), so that the comparison stays fair as the analysis changes.
bool referenceAgrees(LowPassDesign design) {
    setLowPassFrequency(design, 14);
    designLowPass(design);
    ResponseList exact;
    std::vector<ReferencePoint> reference;
    analyseLadder(design.circuit, exact);
    referenceSweep(design.circuit, reference);
    if (exact.size() != reference.size()) return false;
    for (size_t i = 0; i < exact.size(); ++i)
        if (std::fabs(exact[i].loss - reference[i].loss) > 1e-6 || std::fabs(exact[i].swr - reference[i].swr) > 1e-6 ||
            std::fabs(exact[i].phase() - std::arg(reference[i].ratio) * 180 / std::numbers::pi) > 1e-6)
            return false;
    return true;
}

template <typename List, typename Sweep>
void designAndSweep(LowPassDesign& design, long double megahertz, List& list, Sweep sweep) {
    setLowPassFrequency(design, megahertz);
    designLowPass(design);
    sweep(design.circuit, list);
    benchmark::DoNotOptimize(list.data());
}

template <typename List, typename Sweep>
void designAndSweep(benchmark::State& state, Sweep sweep) {
    LowPassDesign design = chebyshev();
    if (!referenceAgrees(design)) state.SkipWithError("the reference no longer sweeps the analysed ladder");
    List list;
    bool flip = false;
    for (auto _ : state) {
        designAndSweep(design, flip ? 14.1L : 14, list, sweep);
        flip = !flip;
    }
}

void sweepTComplex(const FilterCircuit& circuit, ResponseList& list) { analyseLadder(circuit, list); }

void BM_SweepTComplex(benchmark::State& state) { designAndSweep<ResponseList>(state, sweepTComplex); }
BENCHMARK(BM_SweepTComplex)->Unit(benchmark::kMicrosecond);

void BM_SweepStdComplexReference(benchmark::State& state) {
    designAndSweep<std::vector<ReferencePoint>>(state, referenceSweep);
}
BENCHMARK(BM_SweepStdComplexReference)->Unit(benchmark::kMicrosecond);

// Each iteration times the TComplex design and sweep and then the reference, so that both see
// the same machine (its speed drifts on shared virtual cores). Counters: mean microseconds of
// each, and the ratio TComplex / reference.
void BM_SweepAgainstReference(benchmark::State& state) {
    LowPassDesign exact = chebyshev(), reference = chebyshev();
    if (!referenceAgrees(exact)) state.SkipWithError("the reference no longer sweeps the analysed ladder");
    ResponseList exactList;
    std::vector<ReferencePoint> referenceList;
    double exactUs = 0, referenceUs = 0;
    bool flip = false;
    for (auto _ : state) {
        const long double megahertz = flip ? 14.1L : 14;
        const auto start = std::chrono::steady_clock::now();
        designAndSweep(exact, megahertz, exactList, sweepTComplex);
        const auto middle = std::chrono::steady_clock::now();
        designAndSweep(reference, megahertz, referenceList, referenceSweep);
        const auto end = std::chrono::steady_clock::now();
        exactUs += std::chrono::duration<double, std::micro>(middle - start).count();
        referenceUs += std::chrono::duration<double, std::micro>(end - middle).count();
        flip = !flip;
    }
    using benchmark::Counter;
    state.counters["tcomplex_us"] = Counter(exactUs, Counter::kAvgIterations);
    state.counters["reference_us"] = Counter(referenceUs, Counter::kAvgIterations);
    state.counters["ratio"] = referenceUs > 0 ? exactUs / referenceUs : 0;
}
BENCHMARK(BM_SweepAgainstReference)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
