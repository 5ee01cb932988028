// Load matching on a measured antenna: a 1,001-point sweep as a pocket analyser writes it
// (integer Hz, six-decimal fields, CR LF) read from a file, and the whole Match: every L
// network and stub at the design frequency, the SWR of each solution snapped to E24, and each
// designed solution's band response (the SWR at every sweep point, the SWR-2 and SWR-1.5
// bands, whose edges are bisected) and chart path; and the frame's Match click with both
// charts repainted, for a load R + jX and for the sweep opened.
#include "calculators/networks/load_match_frame.h"
#include "core/networks/band_response.h"
#include "core/networks/complex_load_match.h"
#include "core/networks/part_snapping.h"
#include "core/networks/smith_chart.h"
#include "core/networks/stub_match.h"
#include "core/networks/touchstone_reader.h"

#include "support/bench_session.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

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

// Match in the frame at its panel's size, then both charts painted: every network and stub,
// the tables, the selected network's path and SWR across the band (1,001 points either way).
void matchClicks(benchmark::State& state, bool measured) {
    const SweepFile file;
    QWidget host;
    host.resize(884, 618);
    auto* frame = new tx::TUserLoadMatch(&host);
    (new QVBoxLayout(&host))->addWidget(frame);
    host.show();
    if (measured) frame->openSweep(QString::fromStdString(file.path()));
    frame->findChild<QLineEdit*>("edlm_r")->setText("12");
    frame->findChild<QLineEdit*>("edlm_x")->setText("-35");
    auto* f = frame->findChild<QLineEdit*>("edlm_f");
    auto* match = frame->findChild<QPushButton*>("btnlm_match");
    QWidget* charts[] = {frame->findChild<QWidget*>("smithlm"), frame->findChild<QWidget*>("chartlm_swr")};
    QImage canvas(charts[1]->size().expandedTo(charts[0]->size()), QImage::Format_ARGB32_Premultiplied);
    bool flip = false;
    for (auto _ : state) {
        f->setText(flip ? "7.1" : "7.2");
        match->click();
        for (QWidget* chart : charts) {
            QPainter painter(&canvas);
            chart->render(&painter);
        }
        flip = !flip;
    }
}

void BM_MatchClickWithChartsForRPlusJX(benchmark::State& state) { matchClicks(state, false); }
BENCHMARK(BM_MatchClickWithChartsForRPlusJX)->Unit(benchmark::kMillisecond);

void BM_MatchClickWithChartsForTheSweep(benchmark::State& state) { matchClicks(state, true); }
BENCHMARK(BM_MatchClickWithChartsForTheSweep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const tx::BenchSession session;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return session.reportMessages() ? 0 : 1;
}
