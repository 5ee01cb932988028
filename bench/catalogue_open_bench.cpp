// Every calculator opens at once: in the main window at its fixed size, each catalogue entry
// is selected in turn and timed from the selection to its frame built and painted. Goal:
// each under 16 ms (one frame at 60 Hz), the median under 8 ms. The shipped databases are
// in place, as at any start after the first.
#include "calculators/catalogue.h"
#include "shell/config.h"
#include "shell/main_window.h"
#include "support/bench_session.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace tx {
namespace {

// Selection, frame built, window painted; a different entry is selected in between, untimed.
void BM_OpenCalculator(benchmark::State& state, TMainForm& form, const QString& entry, const QString& other) {
    for (auto _ : state) {
        form.selectCalculator(other);
        form.repaint();
        QElapsedTimer timer;
        timer.start();
        form.selectCalculator(entry);
        form.repaint();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}

void registerEveryEntry(TMainForm& form) {
    const Catalogue catalogue = calculatorCatalogue();
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const QString entry = catalogue[i].listText;
        const QString other = catalogue[(i + 1) % catalogue.size()].listText;
        benchmark::RegisterBenchmark(
            ("BM_Open/" + entry.toStdString()).c_str(),
            [&form, entry, other](benchmark::State& state) { BM_OpenCalculator(state, form, entry, other); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

// The program's own settings (the build's loopback addresses, the site mirror beside the
// program), without the bulletin fetch during the run.
Config quietConfig() {
    Config config = buildConfig();
    config.bulletinDelayMs = 24 * 3600 * 1000;
    return config;
}

}  // namespace
}  // namespace tx

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const tx::BenchSession session(TELLURIX_COUNTRIES_DB);
    {
        // The window, built once for every entry, goes before the application and the session.
        tx::TMainForm form(tx::quietConfig(), tx::calculatorCatalogue());
        form.show();
        QApplication::processEvents();
        tx::registerEveryEntry(form);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return session.reportMessages() ? 0 : 1;
}
