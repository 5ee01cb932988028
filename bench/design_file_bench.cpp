// Design files in the main window, for every calculator: saving the hosted one (File > Save
// Design, its dialog answered at once) and opening a design (the file read and checked, the
// calculator hosted, its inputs replayed and its default button pressed). Goals: a save under
// 10 ms, an open under 50 ms. The designs are the worked examples in bench/designs/; a
// calculator without one opens the design of its fresh frame.
#include "calculators/catalogue.h"
#include "shell/services/app_state.h"
#include "shell/services/dialogs.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/window/main_window.h"
#include "support/bench_session.h"
#include "support/process_cpu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace tx {
namespace {

ScriptedDialogs& scripted() { return dynamic_cast<ScriptedDialogs&>(dialogs()); }

// The file chooser's record goes; any other dialog stays for the run's report.
void forgetFileChoosers() {
    const auto& messages = scripted().messages();
    if (std::all_of(messages.begin(), messages.end(), [](const RecordedMessage& m) { return m.kind == "save"; }))
        scripted().clear();
}

QString designOf(const QString& entry) {
    const QString sample = QString(TELLURIX_SAMPLE_DESIGNS) + '/' + QString(entry).replace(' ', '_') + ".tellurix";
    return QFileInfo::exists(sample) ? sample : QString();
}

// Saving from the action to the file written; the process CPU time is the counter cpu_ms.
void BM_SaveDesign(benchmark::State& state, TMainForm& form, const QString& entry) {
    const QString design = designOf(entry);
    if (design.isEmpty() || !form.openDesignFile(design)) form.selectCalculator(entry);
    const QString path = app().paths.dataFolder + "bench.tellurix";
    auto* save = form.findChild<QAction*>("SaveDesign1");
    double cpuMs = 0;
    for (auto _ : state) {
        scripted().queueAnswer(path);
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = processCpuMs();
        save->trigger();
        cpuMs += processCpuMs() - cpuBefore;
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        forgetFileChoosers();
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void BM_OpenDesign(benchmark::State& state, TMainForm& form, const QString& entry, const QString& other) {
    QString design = designOf(entry);
    if (design.isEmpty()) {  // the fresh frame's own
        form.selectCalculator(entry);
        design = app().paths.dataFolder + "fresh.tellurix";
        scripted().queueAnswer(design);
        form.findChild<QAction*>("SaveDesign1")->trigger();
        forgetFileChoosers();
    }
    double cpuMs = 0;
    for (auto _ : state) {
        form.selectCalculator(other);
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = processCpuMs();
        const bool opened = form.openDesignFile(design);
        cpuMs += processCpuMs() - cpuBefore;
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!opened) state.SkipWithError("the design did not open");
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void registerEveryEntry(TMainForm& form) {
    registerForEveryEntry("BM_SaveDesign", [&form](benchmark::State& state, const QString& entry, const QString&) {
        BM_SaveDesign(state, form, entry);
    });
    registerForEveryEntry("BM_OpenDesign", [&form](benchmark::State& state, const QString& entry,
                                                   const QString& other) { BM_OpenDesign(state, form, entry, other); });
}

}  // namespace
}  // namespace tx

int main(int argc, char** argv) {
    return tx::runMainWindowBenchmarks(argc, argv, TELLURIX_COUNTRIES_DB, tx::registerEveryEntry);
}
