// The tolerance dialog on the five-element low-pass, 1,000 draws: from Run to the first band
// drawn on the chart (the first 64 draws' band, painted), and from Run to the whole run's band
// drawn. Goals: the first band within 100 ms; the run's 1,000 draws under 300 ms (circuit_bench
// measures them without the dialog).
#include "core/filters/lowpass_design.h"
#include "shell/window/tolerance_dialog.h"
#include "support/bench_session.h"
#include "widgets/tolerance_chart.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace tx {
namespace {

DesignedCircuits lowPass() {
    LowPassDesign d;
    d.g = lowPassCoefficients(LowPassType::Chebyshev, 1);
    setLowPassFrequency(d, 14);
    designLowPass(d);
    return ladderDesign(d.circuit);
}

// Presses Run and waits in the event loop for `signal`, then paints the chart.
template <typename Signal>
void runUntil(TToleranceDialog& dialog, Signal signal) {
    QEventLoop loop;
    const QMetaObject::Connection c = QObject::connect(&dialog, signal, &loop, &QEventLoop::quit);
    dialog.findChild<QPushButton*>("btnTolRun")->click();
    loop.exec();
    QObject::disconnect(c);
    dialog.chart()->repaint();
}

void finish(TToleranceDialog& dialog) {
    if (!dialog.running()) return;
    QEventLoop loop;
    QObject::connect(&dialog, &TToleranceDialog::runEnded, &loop, &QEventLoop::quit);
    dialog.findChild<QPushButton*>("btnTolCancel")->click();
    loop.exec();
}

void BM_ToleranceFirstBandDrawn(benchmark::State& state) {
    TToleranceDialog dialog(lowPass, nullptr);
    dialog.open("Low Pass Filter");
    QApplication::processEvents();
    for (auto _ : state) {
        runUntil(dialog, &TToleranceDialog::bandShown);
        state.PauseTiming();
        finish(dialog);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToleranceFirstBandDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ToleranceRunDrawn(benchmark::State& state) {
    TToleranceDialog dialog(lowPass, nullptr);
    dialog.open("Low Pass Filter");
    QApplication::processEvents();
    for (auto _ : state) runUntil(dialog, &TToleranceDialog::runEnded);
}
BENCHMARK(BM_ToleranceRunDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tx

int main(int argc, char** argv) { return tx::runWidgetBenchmarks(argc, argv); }
