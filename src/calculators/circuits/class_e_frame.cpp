#include "calculators/circuits/class_e_frame.h"

#include "calculators/kit/frame_controls.h"
#include "core/circuits/class_e.h"
#include "core/numbers/numbers.h"
#include "shell/dialogs.h"
#include "shell/frame_kit.h"
#include "widgets/calculator_layout.h"
#include "widgets/schematic_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {
namespace {

// The "0.000" picture: three decimals, no thousands separator.
QString threeDecimals(double value) { return qs(formatFixed(value, 3)); }

// Caption, edit and unit text in one row.
QLineEdit* inputRow(QGridLayout* grid, int row, const QString& name, const QString& caption, const QString& unit,
                    QWidget* parent) {
    QLineEdit* edit = addLabelledEdit(grid, row, name, caption, parent);
    grid->addWidget(new QLabel(unit, parent), row, 2);
    return edit;
}

// Caption, result label and unit text in one row.
QLabel* resultRow(QGridLayout* grid, int row, const QString& name, const QString& caption, const QString& initial,
                  const QString& unit, QWidget* parent) {
    grid->addWidget(new QLabel(caption, parent), row, 0);
    QLabel* result = namedLabel(name, initial, parent);
    result->setFont(frameFont(19, true));
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(result, row, 1);
    grid->addWidget(new QLabel(unit, parent), row, 2);
    return result;
}

// The inline check without a focus change: the message, then false.
bool readInput(QLineEdit* edit, double& value, const QString& message) {
    if (const auto parsed = parseDouble(ss(edit->text()))) {
        value = *parsed;
        return true;
    }
    ShowMessage(message);
    return false;
}

}  // namespace

TUserClassE::TUserClassE(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserClassE");
    styleFrame(this);
    auto* page = new QVBoxLayout(this);
    auto* picture = new SchematicView(":/schematics/class_e.svg", this);
    picture->setObjectName("Image1");
    picture->setMinimumSize(760, 230);
    page->addWidget(picture, 1);

    auto* bottom = new QHBoxLayout;
    auto* inputs = new QGridLayout;
    txtPower_ = inputRow(inputs, 0, "txtPower", "Power Output", "Watts", this);
    txtSupplyVoltage_ = inputRow(inputs, 1, "txtSupplyVoltage", "Supplyt Voltage", "Volts", this);
    txtQ_ = inputRow(inputs, 2, "txtQ", "Loaded Q", "", this);
    txtSatVolt_ = inputRow(inputs, 3, "txtSatVolt", "Saturation Voltage", "Volts", this);
    txtRDS_ = inputRow(inputs, 4, "txtRDS", "Device Rds", "Ohms", this);
    txtFreq_ = inputRow(inputs, 5, "txtFreq", "Frequency", "MHz", this);
    txtCoss_ = inputRow(inputs, 6, "txtCoss", "Device Coss", "pF", this);
    txtNumDev_ = inputRow(inputs, 7, "txtNumDev", "Number of Devices", "", this);
    bottom->addLayout(inputs);

    btnCalc_ = namedButton("btnCalc", "Calculate", this);
    bottom->addWidget(btnCalc_, 0, Qt::AlignVCenter);

    auto* results = new QGridLayout;
    RL_ = resultRow(results, 0, "RL", "Load Resistance", "0.0", "Ohms", this);
    TotalC_ = resultRow(results, 1, "TotalC", "Total C Required", "0.0", "pF", this);
    C1_ = resultRow(results, 2, "C1", "C1", "0.0", "pF", this);
    C2_ = resultRow(results, 3, "C2", "C2", "0.0", "pF", this);
    L2_ = resultRow(results, 4, "L2", "L2", "0.0", "uH", this);
    C3_ = resultRow(results, 5, "C3", "C3", "0.0", "pF", this);
    C4_ = resultRow(results, 6, "C4", "C4", "0.0", "pF", this);
    C5_ = resultRow(results, 7, "C5", "C5", "0.0", "pF", this);
    L3_ = resultRow(results, 8, "L3", "L3", "0.0", "uH", this);
    L1_ = resultRow(results, 9, "L1", "L1", "L1", "uH", this);
    bottom->addLayout(results);
    page->addLayout(bottom);

    onClick(btnCalc_, [this] { btnCalcClick(); });
}

void TUserClassE::btnCalcClick() {
    ClassEInputs in;
    double rds = 0;  // checked, though no result depends on it
    if (!readInput(txtSupplyVoltage_, in.supplyVoltage, "Supply Voltage is not a numerical value")) return;
    if (!readInput(txtPower_, in.power, "Power is not a numerical value")) return;
    if (!readInput(txtSatVolt_, in.saturationVoltage, "Saturation Voltage is not a numerical value")) return;
    if (!readInput(txtFreq_, in.frequencyMHz, "Frequency is not a numerical value")) return;
    if (!readInput(txtQ_, in.loadedQ, "Loaded Q is not a numerical value")) return;
    const auto devices = parseWholeNumber(ss(txtNumDev_->text()));
    if (!devices) {
        ShowMessage("Number of devices is not a numerical value");
        return;
    }
    in.devices = *devices;
    if (!readInput(txtCoss_, in.cossPF, "Device Coss is not a numerical value")) return;
    if (!readInput(txtRDS_, rds, "Device Rds is not a numerical value")) return;

    const ClassEDesign d = designClassE(in);
    RL_->setText(threeDecimals(d.loadResistance) + QString::fromUtf8(" \u03A9"));
    C1_->setText(threeDecimals(d.c1 * 1e12));
    C2_->setText(threeDecimals(d.c2 * 1e12));
    L2_->setText(threeDecimals(d.l2 * 1e6));
    L1_->setText(threeDecimals(d.l1 * 1e6));
    L3_->setText(threeDecimals(d.l3 * 1e6));
    C3_->setText(threeDecimals(d.c3 * 1e12));
    C4_->setText(threeDecimals(d.c4 * 1e12));
    C5_->setText(threeDecimals(d.c5 * 1e12));
    TotalC_->setText(threeDecimals(d.totalC * 1e12));
}

}  // namespace tx
