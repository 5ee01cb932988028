// One analysis or synthesis of each kind of line, and one coil computed or inverted: what a
// click on "Analyse", "Synthesise", "Compute" or "Turns for L" runs (goal: each under 1 ms).
// The syntheses are the searches' harder cases: thick strips, far from the start value.
#include "core/components/air_coil.h"
#include "core/lines/coaxial_line.h"
#include "core/lines/coplanar.h"
#include "core/lines/coupled_microstrip.h"
#include "core/lines/microstrip.h"
#include "core/lines/stripline.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tx;

constexpr double kMm = 1e-3, kF = 1e9;

void BM_MicrostripAnalyse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(analyseMicrostrip({4.5, 1.6 * kMm, 0.035 * kMm, 3 * kMm}, kF));
}
void BM_MicrostripSynthesise(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synthesiseMicrostrip({4.5, 1.6 * kMm, 0.2 * kMm, 0}, 120, kF));
}
void BM_StriplineSynthesiseCohn(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synthesiseStripline({2.2, 1.6 * kMm, 0, 0}, 50, kF));
}
void BM_StriplineSynthesiseThick(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synthesiseStripline({4.5, 1.6 * kMm, 0.2 * kMm, 0}, 30, kF));
}
void BM_CoplanarAnalyse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(analyseCoplanar({9.8, 0.635 * kMm, 0.5 * kMm, 0.2 * kMm, true}, kF));
}
void BM_CoplanarSynthesise(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synthesiseCoplanar({9.8, 0.635 * kMm, 0, 0.2 * kMm, false}, 75, kF));
}
void BM_CoupledAnalyse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseCoupledMicrostrip({4.5, 0.2 * kMm, 0.15 * kMm, 0.2 * kMm}, kF));
}
void BM_CoupledSynthesise(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synthesiseCoupledMicrostrip({4.5, 0.2 * kMm, 0, 0.2 * kMm}, 90, kF));
}
void BM_CoaxSynthesise(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synthesiseCoaxialLine(2.25, 50, CoaxKnown::Outer, 7 * kMm, kF));
}

// Coils of range(0) turns, 25 mm mean diameter, 1 mm wire at 1.5 mm pitch: B(N) costs one term
// a turn up to 1000 turns, a few series terms beyond.
AirCoilWinding coilOf(double turns) {
    return {25 * kMm, CoilDiameterKind::Mean, turns, 1.5 * kMm, CoilSpacingKind::Pitch, 1 * kMm};
}
void BM_CoilCompute(benchmark::State& state) {
    const AirCoilWinding w = coilOf(double(state.range(0)));
    const double srf = computeAirCoil(w, 1).selfResonance;
    for (auto _ : state) benchmark::DoNotOptimize(computeAirCoil(w, srf / 3));
}
void BM_CoilTurnsForL(benchmark::State& state) {
    const AirCoilWinding w = coilOf(double(state.range(0)) + 0.4);
    const double l = computeAirCoil(w, 1).inductance;
    for (auto _ : state) benchmark::DoNotOptimize(turnsForInductance(w, l));
}

BENCHMARK(BM_MicrostripAnalyse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MicrostripSynthesise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StriplineSynthesiseCohn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StriplineSynthesiseThick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoplanarAnalyse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoplanarSynthesise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoupledAnalyse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoupledSynthesise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoaxSynthesise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoilCompute)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoilTurnsForL)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
