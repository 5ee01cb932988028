#include "calculators/circuits/lm317_frame.h"

#include "core/circuits/lm317.h"

#include <QLineEdit>

namespace tx {
namespace {

form::Description lm317Form() {
    using namespace form;
    const QString note =
        "Fill in 2 of the 3 values to calculate the remaining value.  The nominal value for R1 is 240 Ohms, but can be "
        "any value betwwen 180 - 470 ohms for stable operation.  All resistors values are in ohms.  The voltage "
        "limitation is 1.25 - 37 volts for the output.  Input voltage will be at least 1.25 volts greater than the "
        "output. ";
    return {
        "TUserLM317",
        Arrange::Column,
        {
            Text{"", "LM317/338/350 Voltage Regulator Calculator", Text::Description},
            Row{{
                Item(Picture{":/schematics/lm317.svg", "Image1", {420, 260}}).stretch(1),
                Item(Text{"", note, Text::Wrapped}).stretch(1),
            }},
            Grid{{
                     Input{"edR1", "Resistor (R1)   ", "Ohms", "The value of R1 is not a numerical value, try again"}
                         .quantity(Quantity::Resistance, "Ω"),
                     Input{"edR2", "Resistor (R2)   ", "Ohms", "The value of R2 is not a numerical value, try again"}
                         .quantity(Quantity::Resistance, "Ω"),
                     Input{"edVolts", "Output Voltage   ", "Volts",
                           "The value of the output voltage is not a numerical value, try again"}
                         .quantity(Quantity::Voltage, "V"),
                     Row{{Space{}, Button{"btnCompute", "Compute"}.byDefault(), Button{"btnClear", "Clear"}}},
                 },
                 3},
            Space{},
        }};
}

}  // namespace

TUserLM317::TUserLM317(QWidget* parent) : CalculatorForm(lm317Form(), parent) {
    onClick("btnCompute", [this] { btnComputeClick(); });
    onClick("btnClear", [this] { btnClearClick(); });
}

// Exactly one empty edit (length zero; a blank counts as filled) is the one to find.
void TUserLM317::btnComputeClick() {
    const bool noR1 = edit("edR1")->text().isEmpty(), noR2 = edit("edR2")->text().isEmpty(),
               noVolts = edit("edVolts")->text().isEmpty();
    double r1 = 0, r2 = 0, volts = 0;
    if (noVolts && !noR1 && !noR2) {
        if (read("edR1", r1) && read("edR2", r2)) show("edVolts", "%.2f", lm317OutputVoltage(r1, r2));
    } else if (noR2 && !noR1 && !noVolts) {
        if (read("edR1", r1) && read("edVolts", volts)) show("edR2", "%.2f", lm317R2(r1, volts));
    } else if (noR1 && !noR2 && !noVolts) {
        if (read("edR2", r2) && read("edVolts", volts)) show("edR1", "%.2f", lm317R1(r2, volts));
    }
}

void TUserLM317::btnClearClick() {
    for (const char* name : {"edR1", "edR2", "edVolts"}) edit(name)->clear();
}

}  // namespace tx
