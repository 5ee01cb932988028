// Component stress of designed circuits (a matching network at its design frequency, filters
// over their 2,901-point pass-band scan) and 1,000 tolerance draws of the five-element low-pass
// over the 2,901-point sweep, on the caller's and the helper thread, beside one sweep alone.
#include "core/circuits/component_stress.h"
#include "core/circuits/designed_circuits.h"
#include "core/filters/bandpass_design.h"
#include "core/filters/diplexer_design.h"
#include "core/filters/draw_sweep.h"
#include "core/filters/elliptic_design.h"
#include "core/filters/ladder_tolerance.h"
#include "core/filters/lowpass_design.h"

#include <benchmark/benchmark.h>

namespace tx {
namespace {

FilterCircuit lowPass() {
    LowPassDesign d;
    d.g = lowPassCoefficients(LowPassType::Chebyshev, 1);
    setLowPassFrequency(d, 14);
    designLowPass(d);
    return d.circuit;
}

Circuit circuitNumber(int which) {
    DiplexerCoefficients g{};
    const std::vector<double> prototype = diplexerPrototype(9);
    for (size_t i = 0; i < prototype.size(); ++i) g[i] = prototype[i];
    switch (which) {
        case 0:
            return lNetworkCircuit(LNetworkTopology::LowPass, 50, 200, 7);
        case 1:
            return classEOutputCircuit(designClassE({5, 12, 5, 0.5, 7, 100, 1}), 7);
        case 2:
            return filterCircuit(lowPass());
        case 3:
            return filterCircuit(designElliptic(ellipticCoefficients(1, 2), 7e6L, 50));
        case 4:
            return filterCircuit(designBandPass(bandPassChebyshevCoefficients(1), 50, 14e6L, 2e6L));
        default:
            return filterCircuit(diplexerBranch(designDiplexer(g, 10, 50), 9, DiplexerBranch::HighPass));
    }
}

// Arguments: 0 L network, 1 class-E output network, 2 low-pass, 3 elliptic, 4 band-pass,
// 5 nine-pole diplexer high-pass branch.
void BM_ComponentStress(benchmark::State& state) {
    const Circuit c = circuitNumber(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(componentStress(c, 100));
}
BENCHMARK(BM_ComponentStress)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// One draw's sweep alone, on one thread: the floor of the draws' time is 1,000 of these
// shared by two threads.
void BM_OneThreadSweep(benchmark::State& state) {
    const FilterCircuit ladder = lowPass();
    ResponseList list;
    for (auto _ : state) analyseLadderHere(ladder, list);
}
BENCHMARK(BM_OneThreadSweep)->Unit(benchmark::kMicrosecond);

// One draw's sweep as the tolerance run takes it (double precision, one thread).
void BM_DrawSweep(benchmark::State& state) {
    const FilterCircuit ladder = toleranceDraw(lowPass(), ToleranceSettings{}, 0);
    std::vector<double> loss(kSweepPoints), swr(kSweepPoints);
    for (auto _ : state) sweepDraw(ladder, loss.data(), swr.data());
}
BENCHMARK(BM_DrawSweep)->Unit(benchmark::kMicrosecond);

void BM_ToleranceThousandDraws(benchmark::State& state) {
    const FilterCircuit ladder = lowPass();
    ToleranceSettings settings;  // 5 % C, 10 % L, Q 150, uniform, 1,000 draws
    for (auto _ : state) benchmark::DoNotOptimize(runTolerance(ladder, settings));
}
BENCHMARK(BM_ToleranceThousandDraws)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tx

BENCHMARK_MAIN();
