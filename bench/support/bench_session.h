#pragma once
// The surroundings a benchmark of frames or of the main window needs so that nothing it
// measures can wait for a person: private data, configuration and documents folders (the
// countries database copied in when given, as at any start after the first), the working
// folder of the delivered files, the program's look, and dialogs that answer at once and
// record what they were asked to show.
#include "shell/services/config.h"
#include "shell/services/scripted_dialogs.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace tx {

// The program's own settings (the build's loopback addresses, the site mirror beside the
// program), without the bulletin fetch during the run.
Config quietConfig();

class TMainForm;

// The whole run of a benchmark program of widgets without the main window: the application on
// the offscreen platform unless another is asked for, a session, the registered benchmarks.
// Returns 0, or 1 when a dialog was shown.
int runWidgetBenchmarks(int argc, char** argv);

// The whole run of a main-window benchmark program: the application on the offscreen platform
// unless another is asked for, a session, one main window shown at its fixed size (gone before
// the session and the application), the benchmarks `registerBenchmarks` registers for it run.
// Returns 0, or 1 when a dialog was shown.
int runMainWindowBenchmarks(int argc, char** argv, const QString& countriesDatabase,
                            const std::function<void(TMainForm&)>& registerBenchmarks);

// Registers one benchmark a catalogue entry, named prefix + "/" + its list text, in manual time
// and milliseconds; `run` gets the entry and the one after it (to open in between).
void registerForEveryEntry(
    const std::string& prefix,
    const std::function<void(benchmark::State&, const QString& entry, const QString& other)>& run);

class BenchSession {
public:
    // Call after the QApplication is made; `countriesDatabase` may be empty.
    explicit BenchSession(const QString& countriesDatabase = {});

    // Prints every message a dialog was asked to show; false when there was one (the run
    // did not measure what it meant to).
    bool reportMessages() const;

private:
    QTemporaryDir home_;
    ScopedScriptedDialogs dialogs_;
};

}  // namespace tx
