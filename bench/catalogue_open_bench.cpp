// Every calculator opens at once: in the main window at its fixed size, each catalogue entry
// is selected in turn and timed from the selection to its frame built and painted. Goal:
// each under 16 ms (one frame at 60 Hz), the median under 8 ms. The shipped databases are
// in place, as at any start after the first.
#include "calculators/catalogue.h"
#include "shell/main_window.h"
#include "shell/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace tx {
namespace {

// The window, built once for every entry.
TMainForm& window() {
    static const auto built = [] {
        static QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QDir().mkpath(home.path() + "/VantoroData");
        QFile::copy(TELLURIX_COUNTRIES_DB, home.path() + "/VantoroData/countries.db");
        static ScopedScriptedDialogs dialogs;
        Config config;
        config.siteUrl = "http://127.0.0.1:9";
        config.bulletinUrl = "http://127.0.0.1:9/wwv.txt";
        config.probeHost = "127.0.0.1:9";
        config.bulletinDelayMs = 24 * 3600 * 1000;  // no bulletin fetch during the run
        auto form = std::make_unique<TMainForm>(config, calculatorCatalogue());
        form->show();
        QApplication::processEvents();
        return form;
    }();
    return *built;
}

// Selection, frame built, window painted; a different entry is selected in between, untimed.
void BM_OpenCalculator(benchmark::State& state, const QString& entry, const QString& other) {
    TMainForm& form = window();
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

void registerEveryEntry() {
    const Catalogue catalogue = calculatorCatalogue();
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const QString entry = catalogue[i].listText;
        const QString other = catalogue[(i + 1) % catalogue.size()].listText;
        benchmark::RegisterBenchmark(
            ("BM_Open/" + entry.toStdString()).c_str(),
            [entry, other](benchmark::State& state) { BM_OpenCalculator(state, entry, other); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace tx

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tx::registerEveryEntry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
