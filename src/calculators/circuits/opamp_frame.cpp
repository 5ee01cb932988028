#include "calculators/circuits/opamp_frame.h"

#include "calculators/kit/frame_controls.h"
#include "core/numbers/numbers.h"
#include "shell/frame_kit.h"
#include "widgets/calculator_layout.h"
#include "widgets/schematic_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace tx {
namespace {

// Ohms per unit of the resistor unit boxes "Ohms", "KOhms", "MOhms".
constexpr std::array<double, 3> kResistorFactors{1.0, 1000.0, 1000000.0};

struct StageSpec {
    OpAmpStage kind;
    QString title, schematic, rinCaption;
    QString rin, rinUnit, rf, rfUnit, vin, vout, gain, calculate, clear;
};

const StageSpec kInverting{OpAmpStage::Inverting,
                           "Inverting Op Amp Gain Calculator",
                           ":/schematics/opamp_inverting.svg",
                           "Input Resistor (Rin):",
                           "edRin_inv",
                           "cboRin_inv",
                           "edRf_inv",
                           "cboRf_inv",
                           "edVin_inv",
                           "edVout_inv",
                           "stGain_inv",
                           "btnInv",
                           "btnClear_inv"};
const StageSpec kNonInverting{OpAmpStage::NonInverting,
                              "Non-Inverting Op Amp Gain Calculator",
                              ":/schematics/opamp_noninverting.svg",
                              "Input Resistor (Rin)",
                              "edRin_ninv",
                              "cboRin_ninv",
                              "edrf_ninv",
                              "cboRf_ninv",
                              "edVin_ninv",
                              "edvout_ninv",
                              "stGain_ninv",
                              "btnNinv",
                              "btn_clear_ninv"};

QComboBox* unitBox(QGridLayout* grid, int row, const QString& name, QWidget* parent) {
    QComboBox* combo = namedComboBox(name, {"Ohms", "KOhms", "MOhms"}, 0, parent);
    grid->addWidget(combo, row, 2);
    return combo;
}

TUserOpAMp::Stage buildStage(const StageSpec& spec, QWidget* parent, QLayout* into) {
    auto* box = new QGroupBox(spec.title, parent);
    auto* row = new QHBoxLayout(box);
    auto* picture = new SchematicView(spec.schematic, box);
    picture->setMinimumSize(300, 200);
    row->addWidget(picture, 1);

    auto* grid = new QGridLayout;
    TUserOpAMp::Stage s{};
    s.kind = spec.kind;
    s.rin = addLabelledEdit(grid, 0, spec.rin, spec.rinCaption, box);
    s.rinUnit = unitBox(grid, 0, spec.rinUnit, box);
    s.rf = addLabelledEdit(grid, 1, spec.rf, "Feedback Resistor (Rf)", box);
    s.rfUnit = unitBox(grid, 1, spec.rfUnit, box);
    s.vin = addLabelledEdit(grid, 2, spec.vin, "Input Voltage:", box);
    s.vout = addLabelledEdit(grid, 3, spec.vout, "Output Voltage:", box);
    grid->addWidget(new QLabel("Circuit Gain:", box), 4, 0);
    s.gain = namedLabel(spec.gain, {}, box);
    s.gain->setFrameShape(QFrame::Box);
    grid->addWidget(s.gain, 4, 1);
    s.calculate = namedButton(spec.calculate, "Calculate", box);
    s.clear = namedButton(spec.clear, "Clear", box);
    grid->addWidget(s.calculate, 5, 1);
    grid->addWidget(s.clear, 5, 2);
    grid->setRowStretch(6, 1);
    row->addLayout(grid, 1);
    into->addWidget(box);
    return s;
}

// The unknown is the first exactly empty edit in the order output, input, Rf, Rin.
std::optional<OpAmpUnknown> missingQuantity(const TUserOpAMp::Stage& s) {
    if (s.vout->text().isEmpty()) return OpAmpUnknown::OutputVoltage;
    if (s.vin->text().isEmpty()) return OpAmpUnknown::InputVoltage;
    if (s.rf->text().isEmpty()) return OpAmpUnknown::Rf;
    if (s.rin->text().isEmpty()) return OpAmpUnknown::Rin;
    return std::nullopt;
}

// A box with no item chosen counts as "Ohms".
double ohmsPerUnit(const QComboBox* unitBox) {
    const int index = unitBox->currentIndex();
    return index >= 0 && index < static_cast<int>(kResistorFactors.size()) ? kResistorFactors[index] : 1.0;
}

QString threeDecimals(double value) { return qs(formatFloat("%.3f", value)); }

}  // namespace

TUserOpAMp::TUserOpAMp(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserOpAMp");
    styleFrame(this);
    auto* page = new QVBoxLayout(this);
    inverting_ = buildStage(kInverting, this, page);
    nonInverting_ = buildStage(kNonInverting, this, page);
    for (const Stage* s : {&inverting_, &nonInverting_}) {
        onClick(s->calculate, [s] { calculate(*s); });
        onClick(s->clear, [s] { clear(*s); });
    }
}

void TUserOpAMp::calculate(const Stage& s) {
    const auto unknown = missingQuantity(s);
    if (!unknown) return;
    const double rinFactor = ohmsPerUnit(s.rinUnit);
    const double rfFactor = ohmsPerUnit(s.rfUnit);

    // The three known inputs, read in the order each case names; the first failure stops.
    double rin = 0, rf = 0, vin = 0, vout = 0;
    const auto read = [](QLineEdit* edit, double& value, const char* name) {
        return readNumber(edit, value, QString(name) + " value is not numerical, try again");
    };
    bool ok = false;
    switch (*unknown) {
        case OpAmpUnknown::OutputVoltage:
            ok = read(s.rin, rin, "Rin") && read(s.rf, rf, "Rf") && read(s.vin, vin, "vin");
            break;
        case OpAmpUnknown::InputVoltage:
            ok = read(s.rin, rin, "Rin") && read(s.rf, rf, "Rf") && read(s.vout, vout, "vout");
            break;
        case OpAmpUnknown::Rf:
            ok = read(s.vout, vout, "vout") && read(s.rin, rin, "Rin") && read(s.vin, vin, "vin");
            break;
        case OpAmpUnknown::Rin:
            ok = read(s.rf, rf, "Rf") && read(s.vout, vout, "vout") && read(s.vin, vin, "vin");
            break;
    }
    if (!ok) return;

    const OpAmpValues ohms{rin * rinFactor, rf * rfFactor, vin, vout};
    const OpAmpSolution solution = solveOpAmp(s.kind, *unknown, ohms);
    switch (*unknown) {
        case OpAmpUnknown::OutputVoltage:
            s.vout->setText(threeDecimals(solution.value));
            break;
        case OpAmpUnknown::InputVoltage:
            s.vin->setText(threeDecimals(solution.value));
            break;
        case OpAmpUnknown::Rf:
            s.rf->setText(threeDecimals(solution.value / rfFactor));
            break;
        case OpAmpUnknown::Rin:
            s.rin->setText(threeDecimals(solution.value / rinFactor));
            break;
    }
    s.gain->setText(threeDecimals(solution.gain));
}

void TUserOpAMp::clear(const Stage& s) {
    for (QLineEdit* edit : {s.rin, s.rf, s.vin, s.vout}) edit->clear();
    s.gain->clear();
}

}  // namespace tx
