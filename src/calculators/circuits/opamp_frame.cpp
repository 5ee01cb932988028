/*
 * Builds the inverting and the non-inverting calculator from the same code. Two constant layouts
 * hold the captions and control names. stageGroup turns a layout into a form group, and the
 * constructor binds that group's buttons to calculate and clear with the same layout. On a
 * calculation the empty edit becomes the unknown, the other three are read, resistances are scaled
 * to ohms, solveOpAmp does the maths, and the answer goes back into the empty edit. The frame has
 * no fields of its own, so the values live in the edits between clicks.
 */
#include "calculators/circuits/opamp_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace tx {
namespace {

using Stage = TUserOpAMp::StageLayout;

// The handlers find the controls by these names, so a name must differ between the two stages,
// which share one frame.
const Stage kInverting{.kind = OpAmpStage::Inverting,
                       .title = "Inverting Op Amp Gain Calculator",
                       .schematic = ":/schematics/opamp_inverting.svg",
                       .rinCaption = "Input Resistor (Rin):",
                       .rin = "edRin_inv",
                       .rinUnit = "cboRin_inv",
                       .rf = "edRf_inv",
                       .rfUnit = "cboRf_inv",
                       .vin = "edVin_inv",
                       .vout = "edVout_inv",
                       .gain = "stGain_inv",
                       .calculate = "btnInv",
                       .clear = "btnClear_inv"};
// The spelling is not regular here (edrf_ninv, edvout_ninv, btn_clear_ninv), so take a name from
// the layout and do not derive it from its inverting twin.
const Stage kNonInverting{.kind = OpAmpStage::NonInverting,
                          .title = "Non-Inverting Op Amp Gain Calculator",
                          .schematic = ":/schematics/opamp_noninverting.svg",
                          .rinCaption = "Input Resistor (Rin)",
                          .rin = "edRin_ninv",
                          .rinUnit = "cboRin_ninv",
                          .rf = "edrf_ninv",
                          .rfUnit = "cboRf_ninv",
                          .vin = "edVin_ninv",
                          .vout = "edvout_ninv",
                          .gain = "stGain_ninv",
                          .calculate = "btnNinv",
                          .clear = "btn_clear_ninv"};

form::Item stageGroup(const Stage& s) {
    using namespace form;
    const auto input = [](const QString& name, const QString& caption, const char* shortName) {
        return Input(name, caption, {}, QString(shortName) + " value is not numerical, try again");
    };
    const auto units = [](const QString& name) {
        // The symbols pair with the visible items by position, because calculate hands the box's
        // index to unitAt. Both lists must keep the same order and length.
        return Combo(name, {"Ohms", "KOhms", "MOhms"}, 0).unitsOf(Quantity::Resistance, {"Ω", "kΩ", "MΩ"});
    };
    return Group("", s.title, Arrange::Row,
                 {
                     Item(Picture(s.schematic, "", {300, 200})).stretch(1),
                     Item(Grid({
                              Row{{input(s.rin, s.rinCaption, "Rin").inUnitOf(Quantity::Resistance, s.rinUnit),
                                   units(s.rinUnit)}},
                              Row{{input(s.rf, "Feedback Resistor (Rf)", "Rf").inUnitOf(Quantity::Resistance, s.rfUnit),
                                   units(s.rfUnit)}},
                              input(s.vin, "Input Voltage:", "vin").quantity(Quantity::Voltage, "V"),
                              input(s.vout, "Output Voltage:", "vout").quantity(Quantity::Voltage, "V"),
                              Row{{Text("", "Circuit Gain:"), Text(s.gain, "", Text::Boxed)}},
                              Row{{Space{}, Button(s.calculate, "Calculate").byDefault(), Button(s.clear, "Clear")}},
                              Space{},
                          }))
                         .stretch(1),
                 });
}

// The unknown is the first exactly empty edit in the order output, input, Rf, Rin.
std::optional<OpAmpUnknown> missingQuantity(const QString& vout, const QString& vin, const QString& rf,
                                            const QString& rin) {
    // With the output and Rf both empty, the output is the unknown and Rf is still read as a known
    // value. isEmpty does not trim, so a lone space counts as filled.
    if (vout.isEmpty()) return OpAmpUnknown::OutputVoltage;
    if (vin.isEmpty()) return OpAmpUnknown::InputVoltage;
    if (rf.isEmpty()) return OpAmpUnknown::Rf;
    if (rin.isEmpty()) return OpAmpUnknown::Rin;
    return std::nullopt;
}

}  // namespace

TUserOpAMp::TUserOpAMp(QWidget* parent)
    : CalculatorForm({"TUserOpAMp", form::Arrange::Column, {stageGroup(kInverting), stageGroup(kNonInverting)}},
                     parent) {
    // The lambdas keep a pointer to the layout, which stays valid because both layouts are
    // namespace constants.
    for (const Stage* s : {&kInverting, &kNonInverting}) {
        onClick(s->calculate, [this, s] { calculate(*s); });
        onClick(s->clear, [this, s] { clear(*s); });
    }
}

void TUserOpAMp::calculate(const Stage& s) {
    const auto unknown =
        missingQuantity(edit(s.vout)->text(), edit(s.vin)->text(), edit(s.rf)->text(), edit(s.rin)->text());
    // With all four filled there is nothing to solve and the click does nothing. A finished
    // calculation leaves this state too, as its answer fills the gap; the user empties an edit to
    // solve again.
    if (!unknown) return;
    const auto ohmsPerUnit = [this](const QString& unitBox) {  // a box with no item chosen counts as "Ohms"
        const int index = combo(unitBox)->currentIndex();
        return index < 0 ? 1.0 : static_cast<double>(unitAt(unitBox, index).toBase);
    };
    // Each factor is used twice: to scale a typed resistance to ohms and to scale a solved one
    // back to the unit in the box.
    const double rinFactor = ohmsPerUnit(s.rinUnit);
    const double rfFactor = ohmsPerUnit(s.rfUnit);

    // The three known inputs, read in the order each case names; the first failure stops.
    double rin = 0, rf = 0, vin = 0, vout = 0;
    bool ok = false;
    switch (*unknown) {
        case OpAmpUnknown::OutputVoltage:
            ok = read(s.rin, rin) && read(s.rf, rf) && read(s.vin, vin);
            break;
        case OpAmpUnknown::InputVoltage:
            ok = read(s.rin, rin) && read(s.rf, rf) && read(s.vout, vout);
            break;
        case OpAmpUnknown::Rf:
            ok = read(s.vout, vout) && read(s.rin, rin) && read(s.vin, vin);
            break;
        case OpAmpUnknown::Rin:
            ok = read(s.rf, rf) && read(s.vout, vout) && read(s.vin, vin);
            break;
    }
    if (!ok) return;

    // The unknown's slot is still 0 here, and the solver learns from *unknown which one that is.
    // With a factor of 1000, a typed 4.7 goes in as 4700.
    const OpAmpValues ohms{rin * rinFactor, rf * rfFactor, vin, vout};
    const OpAmpSolution solution = solveOpAmp(s.kind, *unknown, ohms);
    switch (*unknown) {
        case OpAmpUnknown::OutputVoltage:
            show(s.vout, "%.3f", solution.value);
            break;
        case OpAmpUnknown::InputVoltage:
            show(s.vin, "%.3f", solution.value);
            break;
        case OpAmpUnknown::Rf:
            // The solved resistance is in ohms, so with a factor of 1000 an answer of 4700 shows
            // as 4.700, matching the unit box beside it.
            show(s.rf, "%.3f", solution.value / rfFactor);
            break;
        case OpAmpUnknown::Rin:
            show(s.rin, "%.3f", solution.value / rinFactor);
            break;
    }
    show(s.gain, "%.3f", solution.gain);
}

void TUserOpAMp::clear(const Stage& s) {
    // The unit boxes are left out, so the chosen units stay for the next calculation.
    for (const QString& name : {s.rin, s.rf, s.vin, s.vout}) edit(name)->clear();
    label(s.gain)->clear();
}

}  // namespace tx
