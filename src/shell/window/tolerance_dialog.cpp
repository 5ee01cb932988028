#include "shell/window/tolerance_dialog.h"

#include "calculators/kit/bindings.h"
#include "calculators/kit/number_io.h"
#include "core/circuits/circuit.h"
#include "core/numbers/numbers.h"
#include "shell/services/dialogs.h"
#include "shell/window/tool_dialog_parts.h"
#include "widgets/tolerance_chart.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace tx {
namespace {

// "median m, 5 to 95 % a to b, min to max c to d"
QString spreadText(const Spread& s, const char* pattern) {
    return "median " + numberText(pattern, s.median) + ", 5 to 95 % " + numberText(pattern, s.p5) + " to " +
           numberText(pattern, s.p95) + ", min to max " + numberText(pattern, s.min) + " to " +
           numberText(pattern, s.max);
}

// A number of the edit's text in [low, high], or nothing.
std::optional<double> numberIn(const QLineEdit* edit, double low, double high) {
    const std::optional<double> v = parseDouble(ss(edit->text()));
    if (!v || !(*v >= low && *v <= high)) return std::nullopt;
    return v;
}

// The calculator's ladder filters, with their names.
std::vector<DesignedCircuit> laddersOf(const DesignedCircuits& circuits) {
    std::vector<DesignedCircuit> ladders;
    for (const DesignedCircuit& c : circuits)
        if (c.ladder) ladders.push_back(c);
    return ladders;
}

}  // namespace

TToleranceDialog::TToleranceDialog(std::function<DesignedCircuits()> design, QWidget* parent)
    : QDialog(parent), design_(std::move(design)) {
    setObjectName("frmTolerance");
    auto* page = new QVBoxLayout(this);
    auto* parts = new QHBoxLayout;
    edTolC = labelledEdit(parts, "edTolC", "Capacitor tolerance (%)", "5", this);
    edTolL = labelledEdit(parts, "edTolL", "Inductor tolerance (%)", "10", this);
    edTolQ = labelledEdit(parts, "edTolQ", "Inductor Q", "150", this);
    auto* distribution = new QLabel("Distribution", this);
    cboTolDist = new QComboBox(this);
    cboTolDist->setObjectName("cboTolDist");
    cboTolDist->setAccessibleName("Distribution");
    cboTolDist->addItems({"Uniform", "Normal (tolerance = 2 sigma)"});
    distribution->setBuddy(cboTolDist);
    parts->addWidget(distribution);
    parts->addWidget(cboTolDist);
    parts->addStretch(1);
    page->addLayout(parts);

    auto* run = new QHBoxLayout;
    edTolDraws = labelledEdit(run, "edTolDraws", "Draws", "1000", this);
    edTolSeed = labelledEdit(run, "edTolSeed", "Seed", "1", this);
    cboTolCircuit = circuitChoice("cboTolCircuit", this);
    run->addWidget(cboTolCircuit);
    btnTolRun = pushButton("btnTolRun", "Run", this);
    btnTolRun->setDefault(true);
    btnTolCancel = pushButton("btnTolCancel", "Cancel", this);
    btnTolCancel->setEnabled(false);
    prgTol = new QProgressBar(this);
    prgTol->setObjectName("prgTol");
    prgTol->setFormat("%v of %m draws");
    prgTol->setValue(0);
    run->addWidget(btnTolRun);
    run->addWidget(btnTolCancel);
    run->addWidget(prgTol, 1);
    page->addLayout(run);

    chartTol = new ToleranceChart(this);
    chartTol->setObjectName("chartTol");
    chartTol->setAccessibleName("Tolerance band of loss and SWR");
    chartTol->setMinimumSize(760, 380);
    page->addWidget(chartTol, 1);
    for (QLabel** label : {&lblTolF3, &lblTolLoss, &lblTolSwr}) {
        *label = new QLabel(this);
        page->addWidget(*label);
    }
    lblTolF3->setObjectName("lblTolF3");
    lblTolLoss->setObjectName("lblTolLoss");
    lblTolSwr->setObjectName("lblTolSwr");

    onClick(btnTolRun, [this] { btnTolRunClick(); });
    onClick(btnTolCancel, [this] { btnTolCancelClick(); });
}

TToleranceDialog::~TToleranceDialog() { stop(); }

void TToleranceDialog::open(const QString& calculatorTitle) {
    setWindowTitle("Tolerance - " + calculatorTitle);
    QStringList names;
    for (const DesignedCircuit& c : laddersOf(design_())) names << c.name;
    fillCircuitChoice(cboTolCircuit, names);
    QDialog::show();
    raise();
    activateWindow();
}

std::optional<ToleranceSettings> TToleranceDialog::readSettings() {
    ToleranceSettings s;
    const std::optional<double> c = numberIn(edTolC, 0, 50);
    if (!c) {
        refuseInput(edTolC, "Capacitor tolerance (%) must be a number from 0 to 50");
        return std::nullopt;
    }
    const std::optional<double> l = numberIn(edTolL, 0, 50);
    if (!l) {
        refuseInput(edTolL, "Inductor tolerance (%) must be a number from 0 to 50");
        return std::nullopt;
    }
    s.capacitorTolerance = *c / 100;
    s.inductorTolerance = *l / 100;
    if (edTolQ->text().trimmed().compare("ideal", Qt::CaseInsensitive) == 0) {
        s.inductorQ = 0;
    } else {
        const std::optional<double> q = parseDouble(ss(edTolQ->text()));
        if (!q || !(*q > 0) || !std::isfinite(*q)) {
            refuseInput(edTolQ, "Inductor Q must be a number above 0, or ideal");
            return std::nullopt;
        }
        s.inductorQ = *q;
    }
    s.distribution = cboTolDist->currentIndex() == 1 ? ToleranceDistribution::Normal : ToleranceDistribution::Uniform;
    const std::optional<double> draws = numberIn(edTolDraws, 1, 100000);
    if (!draws || *draws != std::floor(*draws)) {
        refuseInput(edTolDraws, "Draws must be a whole number from 1 to 100,000");
        return std::nullopt;
    }
    s.draws = static_cast<int>(*draws);
    bool whole = false;
    s.seed = edTolSeed->text().trimmed().toULongLong(&whole);
    if (!whole) {
        refuseInput(edTolSeed, "Seed must be a whole number from 0 to 18446744073709551615");
        return std::nullopt;
    }
    return s;
}

void TToleranceDialog::btnTolRunClick() {
    if (run_) return;
    const std::optional<ToleranceSettings> settings = readSettings();
    if (!settings) return;
    const std::vector<DesignedCircuit> ladders = laddersOf(design_());
    const int which = cboTolCircuit->currentIndex();
    if (which < 0 || which >= static_cast<int>(ladders.size())) {
        ShowMessage("The calculator has no designed filter: design it first");
        return;
    }
    const FilterCircuit ladder = *ladders[static_cast<size_t>(which)].ladder;
    try {
        checkCircuit(circuitFromLadder(ladder));
    } catch (const CircuitError& error) {
        ShowMessage(qs(error.what()));
        return;
    }
    run_ = std::make_unique<Run>();
    const int number = run_->number = ++runs_;
    Run* run = run_.get();
    btnTolRun->setEnabled(false);
    btnTolCancel->setEnabled(true);
    prgTol->setRange(0, settings->draws);
    prgTol->setValue(0);
    run->thread = std::thread([this, run, number, ladder, s = *settings] {
        const auto carryOn = [run](int) { return !run->cancel.load(); };
        try {
            // The first draws' band at once; the run then draws them again with the rest, so
            // that its result does not depend on this preview.
            if (s.draws > kFirstBandDraws) {
                ToleranceSettings first = s;
                first.draws = kFirstBandDraws;
                if (const std::optional<ToleranceResult> r = runTolerance(ladder, first, carryOn))
                    QMetaObject::invokeMethod(
                        this,
                        [this, number, r = *r] {
                            if (current(number)) show(r);
                        },
                        Qt::QueuedConnection);
            }
            const int step = std::max(1, s.draws / 100);
            const std::optional<ToleranceResult> r = runTolerance(ladder, s, [&](int done) {
                if (done % step == 0)
                    QMetaObject::invokeMethod(
                        this,
                        [this, number, done] {
                            if (current(number)) prgTol->setValue(done);
                        },
                        Qt::QueuedConnection);
                return carryOn(done);
            });
            QMetaObject::invokeMethod(
                this, [this, number, r, draws = s.draws] { finished(number, r, draws); }, Qt::QueuedConnection);
        } catch (const std::exception& e) {
            QMetaObject::invokeMethod(
                this, [this, number, text = qs(e.what())] { failed(number, text); }, Qt::QueuedConnection);
        }
    });
}

void TToleranceDialog::btnTolCancelClick() {
    if (run_) run_->cancel = true;
}

void TToleranceDialog::finished(int number, const std::optional<ToleranceResult>& result, int draws) {
    if (!current(number)) return;
    endRun();
    if (result) {
        shown_ = result;
        shownDraws_ = draws;
    }
    showShown();
    emit runEnded();
}

void TToleranceDialog::failed(int number, const QString& message) {
    if (!current(number)) return;
    endRun();
    showShown();
    ShowMessage(message);
    emit runEnded();
}

void TToleranceDialog::endRun() {
    run_->cancel = true;
    if (run_->thread.joinable()) run_->thread.join();
    run_.reset();
    btnTolRun->setEnabled(true);
    btnTolCancel->setEnabled(false);
}

void TToleranceDialog::stop() {
    if (!run_) return;
    endRun();
    showShown();
}

void TToleranceDialog::closeEvent(QCloseEvent* event) {
    stop();
    QDialog::closeEvent(event);
}

void TToleranceDialog::show(const ToleranceResult& r) {
    chartTol->plot(r);
    QStringList edges;
    for (const auto& [name, edge] : {std::pair{"Lower", &r.lowerEdge}, std::pair{"Upper", &r.upperEdge}})
        if (*edge) edges << QString(name) + " -3 dB edge (MHz): " + spreadText(**edge, "%.4f");
    lblTolF3->setText(edges.isEmpty() ? "No -3 dB edge inside the sweep" : edges.join("\n"));
    lblTolLoss->setText("Worst pass-band loss (dB): " + spreadText(r.worstLoss, "%.3f"));
    lblTolSwr->setText("Worst pass-band SWR: " + spreadText(r.worstSwr, "%.3f"));
    emit bandShown();
}

void TToleranceDialog::showShown() {
    prgTol->setRange(0, std::max(shownDraws_, 1));
    prgTol->setValue(shownDraws_);
    if (shown_) {
        show(*shown_);
        return;
    }
    chartTol->clear();
    for (QLabel* label : {lblTolF3, lblTolLoss, lblTolSwr}) label->clear();
}

}  // namespace tx
