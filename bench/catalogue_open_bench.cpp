// Every calculator opens at once: in the main window at its fixed size, each catalogue entry
// is selected in turn and timed from the selection to its frame built and painted. Goal:
// each under 16 ms (one frame at 60 Hz), the median under 8 ms. The shipped databases are
// in place, as at any start after the first. The same again with Edit > Remember Inputs on.
#include "calculators/catalogue.h"
#include "shell/window/main_window.h"
#include "support/bench_session.h"
#include "support/process_cpu.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <set>

namespace tx {
namespace {

// Notes the widgets painted while it lives: a frame whose remembered inputs are typed in
// may be painted before the selection returns.
class PaintWatch : public QObject {
public:
    PaintWatch() { QApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QApplication::instance()->removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;
    bool painted(const QObject* widget) const { return painted_.count(widget) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_.insert(watched);
        return false;
    }

private:
    std::set<const QObject*> painted_;
};

// Selects the entry as a click does and runs the event loop until the new frame has been
// painted: what the window repaints is what the click leaves dirty (the two list items and
// the frame's panel), as on the desktop.
bool openAndPaint(TMainForm& form, const QString& entry) {
    const PaintWatch watch;
    form.selectCalculator(entry);
    const QWidget* frame = form.currentFrame();
    if (!frame) return false;
    for (int round = 0; round < 100 && !watch.painted(frame); ++round) QApplication::processEvents();
    return watch.painted(frame);
}

bool everyFramePainted = true;  // the run fails otherwise

// Gives the hosted frame's first edit a new text, as typing would, so leaving the calculator
// writes the remembered inputs (the most a switch does).
void touchFirstEdit(TMainForm& form, int round) {
    for (const InputValue& v : form.currentCalculator()->givenInputs())
        if (auto* edit = form.currentFrame()->findChild<QLineEdit*>(v.name); edit && edit->isEnabled()) {
            edit->setText(QString::number(round % 2 ? 12 : 13));
            return;
        }
}

// Selection, frame built, frame painted; a different entry is opened in between, untimed.
// The process CPU time of the timed part is the counter cpu_ms (the steadier figure when
// others share the machine). Remembering (Edit > Remember Inputs on), the switch also keeps
// the changed inputs of the calculator left (written to the data folder) and types in those
// kept for the one chosen.
void BM_OpenCalculator(benchmark::State& state, TMainForm& form, const QString& entry, const QString& other,
                       bool remembering) {
    if (auto* remember = form.findChild<QAction*>("RememberInputs1"); remember->isChecked() != remembering)
        remember->trigger();
    double cpuMs = 0;
    int round = 0;
    for (auto _ : state) {
        openAndPaint(form, other);
        if (remembering) touchFirstEdit(form, ++round);
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = processCpuMs();
        const bool painted = openAndPaint(form, entry);
        cpuMs += processCpuMs() - cpuBefore;
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!painted) {
            state.SkipWithError("the frame was not painted");
            everyFramePainted = false;
        }
        if (remembering) touchFirstEdit(form, round);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void registerEveryEntry(TMainForm& form) {
    for (const bool remembering : {false, true})
        registerForEveryEntry(
            remembering ? "BM_OpenRemembering" : "BM_Open",
            [&form, remembering](benchmark::State& state, const QString& entry, const QString& other) {
                BM_OpenCalculator(state, form, entry, other, remembering);
            });
}

}  // namespace
}  // namespace tx

int main(int argc, char** argv) {
    const int shown = tx::runMainWindowBenchmarks(argc, argv, TELLURIX_COUNTRIES_DB, tx::registerEveryEntry);
    return shown == 0 && tx::everyFramePainted ? 0 : 1;
}
