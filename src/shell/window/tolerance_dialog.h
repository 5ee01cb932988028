#pragma once
// Tools > Tolerance: what part tolerances and finite inductor Q do to the hosted passive
// filter (runTolerance()), run on a thread of its own so that the window stays responsive:
// the band of the first draws shows at once, the whole run's when it is done; Cancel stops it
// and leaves the chart and figures as they were.
#include "calculators/kit/designed_circuit.h"
#include "core/filters/ladder_tolerance.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tx {

class ToleranceChart;

// Draws whose band is shown while the rest run (the first of the same run: the same seed gives
// the same draws).
inline constexpr int kFirstBandDraws = 64;

class TToleranceDialog final : public QDialog {
    Q_OBJECT
public:
    TToleranceDialog(std::function<DesignedCircuits()> design, QWidget* parent);
    ~TToleranceDialog() override;

    void open(const QString& calculatorTitle);
    bool running() const { return run_ != nullptr; }
    ToleranceChart* chart() const { return chartTol; }

signals:
    // After the chart shows a band (of the first draws of a run, or of the run).
    void bandShown();
    // After a run ends: completed, cancelled or failed.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Run {
        std::atomic<bool> cancel = false;
        std::thread thread;
        int number = 0;  // what the thread's messages are checked against: a message of a run stopped is dropped
    };
    void btnTolRunClick();
    void btnTolCancelClick();
    std::optional<ToleranceSettings> readSettings();
    void show(const ToleranceResult& result);
    void showShown();
    void finished(int number, const std::optional<ToleranceResult>& result, int draws);
    void failed(int number, const QString& message);
    bool current(int number) const { return run_ && run_->number == number; }
    void endRun();
    void stop();

    std::function<DesignedCircuits()> design_;
    std::unique_ptr<Run> run_;
    int runs_ = 0;
    std::optional<ToleranceResult> shown_;  // the last run completed, as the chart shows it
    int shownDraws_ = 0;

    QLineEdit *edTolC, *edTolL, *edTolQ, *edTolDraws, *edTolSeed;
    QComboBox *cboTolDist, *cboTolCircuit;
    QPushButton *btnTolRun, *btnTolCancel;
    QProgressBar* prgTol;
    ToleranceChart* chartTol;
    QLabel *lblTolF3, *lblTolLoss, *lblTolSwr;
};

}  // namespace tx
