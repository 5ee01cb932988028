#include "shell/window/stress_dialog.h"

#include "calculators/kit/bindings.h"
#include "calculators/kit/number_io.h"
#include "core/circuits/component_stress.h"
#include "core/numbers/numbers.h"
#include "core/units/units.h"
#include "shell/services/dialogs.h"
#include "shell/services/guard.h"
#include "shell/services/shell_service.h"
#include "shell/window/calculator_copy.h"
#include "shell/window/calculator_print.h"
#include "shell/window/tool_dialog_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tx {
namespace {

const QStringList kHeadings{"Element",    "Value",     "V RMS (V)",  "V peak (V)",
                            "V at (MHz)", "I RMS (A)", "I at (MHz)", "Power (W)"};
enum Column { Name, Value, VoltageRms, VoltagePeak, VoltageAt, CurrentRms, CurrentAt, Power };

QString valueText(const ElementStress& e) {
    switch (e.kind) {
        case ElementKind::Capacitor:
            return qs(formatSi(e.value, Quantity::Capacitance));
        case ElementKind::Inductor:
            return qs(formatSi(e.value, Quantity::Inductance));
        case ElementKind::Resistor:
            break;
    }
    return qs(formatSi(e.value, Quantity::Resistance));
}

QString megahertz(double hz) { return numberText("%.4f", hz / 1e6); }

}  // namespace

TStressDialog::TStressDialog(std::function<DesignedCircuits()> design, QWidget* parent)
    : QDialog(parent), design_(std::move(design)) {
    setObjectName("frmStress");
    auto* page = new QVBoxLayout(this);
    auto* inputs = new QHBoxLayout;
    edStressPower = labelledEdit(inputs, "edStressPower", "Power (W)", "100", this);
    btnStressCompute = pushButton("btnStressCompute", "Compute", this);
    btnStressCompute->setDefault(true);
    inputs->addWidget(btnStressCompute);
    cboStressCircuit = circuitChoice("cboStressCircuit", this);
    inputs->addWidget(cboStressCircuit);
    inputs->addStretch(1);
    page->addLayout(inputs);
    lblStressAt = new QLabel(this);
    lblStressAt->setObjectName("lblStressAt");
    page->addWidget(lblStressAt);
    lblStressPorts = new QLabel(this);
    lblStressPorts->setObjectName("lblStressPorts");
    page->addWidget(lblStressPorts);

    tblStress = new QTableWidget(0, static_cast<int>(kHeadings.size()), this);
    tblStress->setObjectName("tblStress");
    tblStress->setHorizontalHeaderLabels(kHeadings);
    tblStress->verticalHeader()->hide();
    tblStress->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblStress->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblStress->setMinimumSize(720, 220);
    page->addWidget(tblStress, 1);
    lblStressSummary = new QLabel(this);
    lblStressSummary->setObjectName("lblStressSummary");
    page->addWidget(lblStressSummary);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* copy = pushButton("btnStressCopy", "Copy", this);
    auto* print = pushButton("btnStressPrint", "Print", this);
    auto* close = pushButton("btnStressClose", "Close", this);
    for (QPushButton* b : {copy, print, close}) buttons->addWidget(b);
    page->addLayout(buttons);

    onClick(btnStressCompute, [this] { btnStressComputeClick(); });
    onClick(copy, [this] { copyResults(report()); });
    onClick(print, [this] { shell().print(calculatorPrintJob(this, printableReport(report()))); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TStressDialog::open(const QString& calculatorTitle) {
    title_ = calculatorTitle;
    setWindowTitle("Component Stress - " + calculatorTitle);
    QStringList names;
    for (const DesignedCircuit& c : design_()) names << c.name;
    fillCircuitChoice(cboStressCircuit, names);
    show();
    raise();
    activateWindow();
}

void TStressDialog::clearTable() {
    tblStress->setRowCount(0);
    for (QLabel* label : {lblStressAt, lblStressPorts, lblStressSummary}) label->clear();
}

void TStressDialog::btnStressComputeClick() {
    const std::optional<double> watts = parseDouble(ss(edStressPower->text()));
    if (!watts || !(*watts > 0) || !std::isfinite(*watts)) {
        refuseInput(edStressPower, "Power (W) must be a number above 0");
        return;
    }
    const DesignedCircuits circuits = design_();
    const int which = cboStressCircuit->currentIndex();
    if (which < 0 || which >= static_cast<int>(circuits.size())) {
        clearTable();
        ShowMessage("The calculator has no designed circuit: compute it first");
        return;
    }
    const Circuit& circuit = circuits[static_cast<size_t>(which)].circuit;
    CircuitStress stress;
    try {
        stress = componentStress(circuit, *watts);
    } catch (const CircuitError& error) {
        clearTable();
        ShowMessage(qs(error.what()));
        return;
    }
    lblStressAt->setText(circuit.isMatchingNetwork()
                             ? "At " + megahertz(static_cast<double>(circuit.frequency)) + " MHz"
                             : "The worst case from " + megahertz(static_cast<double>(circuit.passLow)) + " to " +
                                   megahertz(static_cast<double>(circuit.passHigh)) + " MHz");
    lblStressPorts->setText("Source side " + numberText("%.2f", stress.inputVoltage) + " V RMS, load " +
                            numberText("%.2f", stress.loadVoltage) + " V RMS");
    const std::vector<ElementStress>& rows = stress.elements;
    tblStress->setRowCount(static_cast<int>(rows.size()));
    size_t topVoltage = 0, topCurrent = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].voltageRms > rows[topVoltage].voltageRms) topVoltage = i;
        if (rows[i].currentRms > rows[topCurrent].currentRms) topCurrent = i;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const ElementStress& e = rows[i];
        const QStringList cells{qs(e.name),
                                valueText(e),
                                numberText("%.2f", e.voltageRms),
                                numberText("%.2f", e.voltagePeak),
                                megahertz(e.voltageFrequency),
                                numberText("%.3f", e.currentRms),
                                megahertz(e.currentFrequency),
                                numberText("%.3f", e.power)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            tblStress->setItem(static_cast<int>(i), c, item);
            const bool standsOut =
                (i == topVoltage && (c == VoltageRms || c == VoltagePeak)) || (i == topCurrent && c == CurrentRms);
            if (standsOut) markStandingOut(item);
        }
    }
    lblStressSummary->setText("Largest voltage: " + qs(rows[topVoltage].name) + ", " +
                              numberText("%.2f", rows[topVoltage].voltageRms) +
                              " V RMS; largest current: " + qs(rows[topCurrent].name) + ", " +
                              numberText("%.3f", rows[topCurrent].currentRms) + " A RMS");
}

CalculatorReport TStressDialog::report() const {
    CalculatorReport r{"Component Stress - " + title_, {{"Power (W)", edStressPower->text()}}, {}};
    if (cboStressCircuit->isVisible()) r.inputs.push_back({"Circuit", cboStressCircuit->currentText()});
    if (tblStress->rowCount() == 0) return r;
    r.results.push_back({"Frequency", lblStressAt->text()});
    r.results.push_back({"Ports", lblStressPorts->text()});
    r.results.push_back({"Stress", lblStressSummary->text()});
    r.tables.push_back(tableOf(tblStress));
    return r;
}

}  // namespace tx
