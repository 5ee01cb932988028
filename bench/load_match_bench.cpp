// Load matching on a measured antenna: a 1,001-point sweep as a pocket analyser writes it
// (integer Hz, six-decimal fields, CR LF) read from a file, and the whole Match: every L
// network and stub at the design frequency, the SWR of each solution snapped to E24, and each
// designed solution's band response (the SWR at every sweep point, the SWR-2 and SWR-1.5
// bands, whose edges are bisected) and chart path.
#include "core/networks/band_response.h"
#include "core/networks/complex_load_match.h"
#include "core/networks/part_snapping.h"
#include "core/networks/smith_chart.h"
#include "core/networks/stub_match.h"
#include "core/networks/touchstone_reader.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

namespace {

constexpr double kDesignHz = 7.1e6;

// A short vertical (series 12 ohms, 3 uH, resonant at 7.3 MHz) swept 6 to 8 MHz.
std::string sweepText() {
    std::string text = "!File created by a pocket analyser\r\n# Hz S RI R 50\r\n";
    char line[64];
    for (int i = 0; i <= 1000; ++i) {
        const unsigned f = 6000000u + 2000u * static_cast<unsigned>(i);
        const double w = 2 * std::numbers::pi * f, c = 1 / (std::pow(2 * std::numbers::pi * 7.3e6, 2) * 3e-6);
        const std::complex<double> z(12, w * 3e-6 - 1 / (w * c)), s = (z - 50.0) / (z + 50.0);
        std::snprintf(line, sizeof line, "%u % f % f\r\n", f, s.real(), s.imag());
        text += line;
    }
    return text;
}

class SweepFile {
public:
    SweepFile()
        : path_(std::filesystem::temp_directory_path() / ("tellurix_bench_" + std::to_string(::getpid()) + ".s1p")) {
        std::ofstream(path_, std::ios::binary) << sweepText();
    }
    ~SweepFile() { std::filesystem::remove(path_); }
    SweepFile(const SweepFile&) = delete;
    SweepFile& operator=(const SweepFile&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void BM_OpenAndParseSweep(benchmark::State& state) {
    const SweepFile file;
    for (auto _ : state) benchmark::DoNotOptimize(tx::readTouchstoneFile(file.path()));
}
BENCHMARK(BM_OpenAndParseSweep)->Unit(benchmark::kMillisecond);

void BM_MatchWithBandResponse(benchmark::State& state) {
    const tx::OnePortSweep sweep = tx::readTouchstone(sweepText(), 1, "vertical.s1p");
    const tx::BandLoad load = tx::BandLoad::measured(sweep);
    const double r0 = 50;
    for (auto _ : state) {
        const std::complex<double> z = sweep.impedanceAt(kDesignHz);
        const auto stubs = tx::shuntStubSolutions(z, kDesignHz, r0, 0.66);
        benchmark::DoNotOptimize(stubs.data());
        for (const tx::LSolution& s : tx::lNetworkSolutions(z, kDesignHz, r0)) {
            benchmark::DoNotOptimize(tx::swrAt(tx::snappedSolution(s, tx::PartSeries::E24), z, kDesignHz, r0));
            benchmark::DoNotOptimize(tx::swrAcross(s, load, r0, sweep.frequencies).data());
            for (const double limit : {2.0, 1.5})
                benchmark::DoNotOptimize(tx::swrBandwidth(s, load, r0, kDesignHz, limit, sweep.frequencies));
            benchmark::DoNotOptimize(tx::solutionPath(s, z, kDesignHz, r0, 64).data());
        }
    }
}
BENCHMARK(BM_MatchWithBandResponse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
