#include "support/bench_session.h"

#include "calculators/catalogue.h"
#include "shell/look/application_look.h"
#include "shell/services/app_state.h"
#include "shell/window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace tx {

BenchSession::BenchSession(const QString& countriesDatabase) {
    // Every folder the program derives from the environment points into the private home.
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
    QDir().mkpath(home_.path() + "/data/VantoroData");
    if (!countriesDatabase.isEmpty()) QFile::copy(countriesDatabase, home_.path() + "/data/VantoroData/countries.db");
    QDir::setCurrent(runtimeFilesFolder());
    applyApplicationLook(*qApp);
}

Config quietConfig() {
    Config config = buildConfig();
    config.bulletinDelayMs = 24 * 3600 * 1000;
    return config;
}

int runWidgetBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const BenchSession session;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return session.reportMessages() ? 0 : 1;
}

int runMainWindowBenchmarks(int argc, char** argv, const QString& countriesDatabase,
                            const std::function<void(TMainForm&)>& registerBenchmarks) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const BenchSession session(countriesDatabase);
    {
        TMainForm form(quietConfig(), calculatorCatalogue());
        form.show();
        QApplication::processEvents();
        registerBenchmarks(form);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return session.reportMessages() ? 0 : 1;
}

void registerForEveryEntry(
    const std::string& prefix,
    const std::function<void(benchmark::State&, const QString& entry, const QString& other)>& run) {
    const Catalogue catalogue = calculatorCatalogue();
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const QString entry = catalogue[i].listText;
        const QString other = catalogue[(i + 1) % catalogue.size()].listText;
        benchmark::RegisterBenchmark((prefix + "/" + entry.toStdString()).c_str(),
                                     [run, entry, other](benchmark::State& state) { run(state, entry, other); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

bool BenchSession::reportMessages() const {
    for (const RecordedMessage& message : dialogs_->messages())
        std::fprintf(stderr, "benchmark showed a %s: %s\n", qPrintable(message.kind), qPrintable(message.text));
    return dialogs_->messages().empty();
}

}  // namespace tx
