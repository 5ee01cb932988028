#include "calculators/circuits/attenuator_frame.h"

#include "core/circuits/designed_circuits.h"
#include "core/circuits/pad_analysis.h"
#include "core/numbers/numbers.h"
#include "core/units/units.h"
#include "shell/services/dialogs.h"
#include "widgets/pad_schematic.h"
#include "widgets/radio_group.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <stdexcept>

namespace tx {
namespace {

constexpr std::array<PadType, 4> kTypes{PadType::Pi, PadType::Tee, PadType::BridgedTee, PadType::MinimumLossL};
const QStringList kResistorResults{"lblat_r1", "lblat_r2", "lblat_r3", "lblat_r4"};
const QStringList kOtherResults{"lblat_pout", "lblat_loss", "lblat_rlin", "lblat_rlout", "lblat_min"};

QString inputName(PadInput input) {
    switch (input) {
        case PadInput::Attenuation:
            return "edat_db";
        case PadInput::InputImpedance:
            return "edat_z1";
        case PadInput::OutputImpedance:
            return "edat_z2";
        case PadInput::InputPower:
            break;
    }
    return "edat_power";
}

QString ohmsText(double ohms) { return qs(formatSi(ohms, Quantity::Resistance)); }

QString dbText(double db) { return qs(formatFloat("%.2f", db)) + " dB"; }

QString returnLossText(double db) { return (db >= kReturnLossBoundDb ? "\u2265 " : "") + dbText(db); }

// A pad of each type's shape, for the drawing before anything is computed.
Pad shapeOf(PadType type) {
    return type == PadType::MinimumLossL ? designPad(type, 0, 75, 50) : designPad(type, 10, 50, 50);
}

form::Description attenuatorForm() {
    using namespace form;
    const auto row = [](const QString& name, const QString& caption) {
        return Input(name, caption, {}, valueEnteredMessage(caption));
    };
    return {
        "TUserAttenuator",
        Arrange::Column,
        {
            Text("",
                 "A resistive pad between two impedances: its resistors as designed or as the nearest standard "
                 "parts, the power each dissipates, and the loss and match of the parts shown.",
                 Text::Description),
            Row{{
                Column{{
                    Radio("rgat_type", "Pad", {"Pi", "Tee", "Bridged Tee", "Minimum loss L pad"}, 0, 2),
                    Grid({
                        row("edat_db", "Attenuation (dB)"),
                        row("edat_z1", "Input impedance (ohms)").quantity(Quantity::Impedance, "\u03A9"),
                        row("edat_z2", "Output impedance (ohms)").quantity(Quantity::Impedance, "\u03A9"),
                        row("edat_power", "Input power (W)").quantity(Quantity::Power, "W"),
                        Combo("cboat_series", {"As designed", "E24", "E96"}, 0, "Resistors"),
                        Row{{Space{}, Button("btnat_compute", "Compute").byDefault()}},
                    }),
                    Space{},
                }},
                Item(Custom("imgat_schematic", [](QWidget* parent) { return new PadSchematic(parent); })).stretch(1),
            }},
            Group{"gbat_results",
                  "Results",
                  Arrange::Column,
                  {Grid(
                      {
                          Result("lblat_r1", "R1"),
                          Result("lblat_r2", "R2"),
                          Result("lblat_r3", "R3"),
                          Result("lblat_r4", "R4"),
                          Result("lblat_pout", "Power to the load").showsSi(Quantity::Power),
                          Result("lblat_loss", "Attenuation"),
                          Result("lblat_rlin", "Input return loss"),
                          Result("lblat_rlout", "Output return loss"),
                          Result("lblat_min", "Minimum loss"),
                      },
                      1)}},
            Space{},
        }};
}

}  // namespace

TUserAttenuator::TUserAttenuator(QWidget* parent) : CalculatorForm(attenuatorForm(), parent) {
    edit("edat_z1")->setText("50");
    edit("edat_z2")->setText("50");
    edit("edat_power")->setText("1");
    onRadio("rgat_type", [this] { showShape(); });
    onClick("btnat_compute", [this] { compute(); });
    showShape();
}

PadType TUserAttenuator::padType() const {
    const int chosen = selectedIndex(radios("rgat_type"));
    return chosen >= 0 && chosen < static_cast<int>(kTypes.size()) ? kTypes[static_cast<std::size_t>(chosen)]
                                                                   : PadType::Pi;
}

// A new pad type: its drawing with the names alone, and no results of another pad.
void TUserAttenuator::showShape() {
    for (const QString& name : kResistorResults + kOtherResults) label(name)->clear();
    control<PadSchematic>("imgat_schematic")->setCircuit(padCircuit(shapeOf(padType())), {});
}

void TUserAttenuator::refuse(const QString& message, const QString& input) {
    ShowMessage(message);
    edit(input)->setFocus();
}

void TUserAttenuator::compute() {
    const PadType type = padType();
    double db = 0, z1 = 0, z2 = 0, watts = 0;
    // The L pad's loss is its result: it reads no attenuation.
    if (type != PadType::MinimumLossL && !read("edat_db", db)) return;
    if (!readSi("edat_z1", z1) || !readSi("edat_z2", z2) || !readSi("edat_power", watts)) return;
    const int series = combo("cboat_series")->currentIndex();
    try {
        const Pad designed = designPad(type, db, z1, z2);
        // A resistance near the end of the doubles has no standard value above it.
        const auto snapped = [&](ESeries s) {
            try {
                return snapPad(designed, s);
            } catch (const std::range_error& e) {
                throw PadInputError(PadInput::Attenuation, e.what());
            }
        };
        const Pad shown = series == 1 ? snapped(ESeries::E24) : series == 2 ? snapped(ESeries::E96) : designed;
        showPad(designed, shown, watts, series == 1 || series == 2);
    } catch (const PadInputError& e) {
        refuse(qs(e.what()), inputName(e.field()));
    } catch (const std::range_error& e) {  // the analysis: a load power no double holds
        refuse(qs(e.what()), inputName(PadInput::InputPower));
    }
}

void TUserAttenuator::showPad(const Pad& designed, const Pad& shown, double inputWatts, bool snapped) {
    // Everything that can refuse runs before anything is shown.
    const PadAnalysis a = analysePad(shown, inputWatts);
    const double least = minimumLossDb(designed.z1, designed.z2);
    QStringList values;
    for (int number = 1; number <= 4; ++number) {
        QLabel* target = label(kResistorResults[number - 1]);
        const PadResistor* r = designed.resistor(number);
        if (!r) {
            target->clear();
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(r - designed.resistors.data());
        const double part = shown.resistors[at].ohms;
        values << ohmsText(part);
        target->setText(ohmsText(r->ohms) + (snapped ? " \u2192 " + ohmsText(part) : QString()) + ", " +
                        qs(formatSi(a.resistorWatts[at], Quantity::Power)));
    }
    showSi("lblat_pout", a.loadWatts);
    label("lblat_loss")->setText(dbText(a.attenuationDb));
    label("lblat_rlin")->setText(returnLossText(a.returnLossInDb));
    label("lblat_rlout")->setText(returnLossText(a.returnLossOutDb));
    label("lblat_min")->setText(dbText(least));
    control<PadSchematic>("imgat_schematic")->setCircuit(padCircuit(shown), values);
}

}  // namespace tx
