// The best of three parts for a target from E96 over three decades (288 parts), the search
// behind the standard-values calculator (goal: under 20 ms per target). The targets step
// through a decade off the series' values, each with the parts around it, as a click finds them.
#include "core/components/part_combination.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace tx;

void BM_BestOfThreeE96(benchmark::State& state) {
    std::vector<double> targets;
    for (int i = 0; i < 64; ++i) targets.push_back(1000 * std::pow(10.0, (i + 0.37) / 64));
    std::size_t next = 0;
    for (auto _ : state) {
        const double target = targets[next++ % targets.size()];
        const std::vector<double> parts = partsAround(target, ESeries::E96);
        benchmark::DoNotOptimize(bestOfThree(target, parts));
    }
}
BENCHMARK(BM_BestOfThreeE96)->Unit(benchmark::kMillisecond);

void BM_BestPairsE96(benchmark::State& state) {
    const double target = 4321;
    const std::vector<double> parts = partsAround(target, ESeries::E96);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bestSeriesPair(target, parts));
        benchmark::DoNotOptimize(bestParallelPair(target, parts));
    }
}
BENCHMARK(BM_BestPairsE96)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
