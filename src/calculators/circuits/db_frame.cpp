#include "calculators/circuits/db_frame.h"

#include "core/circuits/db_conversions.h"
#include "core/numbers/numbers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tx {
namespace {

constexpr int kWattsIndex = 2;  // "W" in the converter's unit list

form::Description dbForm() {
    using namespace form;
    const Item converter = Group("", "dBm/Watts", Arrange::Grid,
                                 {
                                     Row{{Input("edPower", "Power in Watts").inUnitOf(Quantity::Power, "cboPower1"),
                                          Combo("cboPower1", {"MW", "KW", "W", "mW", "uW"}, kWattsIndex)
                                              .unitsOf(Quantity::Power, {"MW", "kW", "W", "mW", "µW"})}},
                                     Input("eddbm", "dBm"),
                                     Row{{Space{}, Button("Button1", "Go").byDefault(), Button("Button2", "Clear")}},
                                 });
    const Item input =
        Group("", "Input", Arrange::Grid,
              {
                  Row{{Input("edInput", "Input power/energy"),
                       Combo("cboPower", {"dBm", "nW", "uW", "mW", "W", "kW", "pJ", "nJ", "uJ", "mJ", "J"}, 4)}},
                  Row{{Input("edGain", "Gain(+) or Loss(-)"), Combo("cboType", {"dB", "%"}, 0)}},
              });
    const Item output = Group("", "Output", Arrange::Grid,
                              {
                                  Row{{Input("edOutput", "Output power/energy"), Text("lblOutput", "W")}},
                                  Row{{Input("edLoss", "Loss"), Text("lblLoss", "%")}},
                                  Item(Text("lblK", "   ")).span(3),
                              });
    return {"TUserDB",
            Arrange::Row,
            {
                Item(Column{{
                         Text("", "Pout = k * Pin", Text::Description),
                         Text("", "If gain/loss \u03B1  is given in %, k is simply k = \u03B1/100", Text::Description),
                         Text("", "If gain/loss \u03B1 is given in dB, then k=10^(\u03B1/10)", Text::Description),
                         Text("",
                              "To convert between dBm and Watts, select the unit of measure then fill in either watts "
                              "or dBm, leaving the other blank.  Click Go",
                              Text::Description),
                         converter,
                         Space{},
                     }})
                    .stretch(1),
                Item(Column{{
                         Item(Text("", "Signal gain and loss calculator", Text::Bold)).align(Qt::AlignRight),
                         input,
                         output,
                         Space{},
                     }})
                    .stretch(1),
            }};
}

}  // namespace

TUserDB::TUserDB(QWidget* parent) : CalculatorForm(dbForm(), parent) {
    onChange("edInput", [this] { CalculateGainLoss(); });
    onChange("edGain", [this] { CalculateGainLoss(); });
    onSelect("cboType", [this] { cboTypeSelect(); });
    onSelect("cboPower", [this] { cboPowerSelect(); });
    onSelect("cboPower1", [this] { cboPower1Select(); });
    onClick("Button1", [this] { Button1Click(); });
    onClick("Button2", [this] { Button2Click(); });
}

void TUserDB::CalculateGainLoss() {
    const auto input = parseDouble(ss(edit("edInput")->text()));
    const auto alpha = input ? parseDouble(ss(edit("edGain")->text())) : std::nullopt;
    if (!input || !alpha) {
        edit("edOutput")->setText("NaN");
        edit("edLoss")->setText("NaN");
        return;
    }
    const GainUnit unit = combo("cboType")->currentIndex() == 1 ? GainUnit::Percent : GainUnit::Decibel;
    const GainLossResult r = gainLoss(*input, *alpha, unit);
    show("edOutput", "%.6f", r.output);
    show("edLoss", "%.6f", r.loss);
    label("lblK")->setText(" k factor = " + numberText("%.6f", r.k));
}

void TUserDB::cboTypeSelect() {
    label("lblLoss")->setText(combo("cboType")->currentIndex() == 1 ? "db" : "%");
    CalculateGainLoss();
}

void TUserDB::cboPowerSelect() { label("lblOutput")->setText(combo("cboPower")->currentText()); }

void TUserDB::cboPower1Select() {
    const int index = combo("cboPower1")->currentIndex();
    if (index >= 0) PowerUnitFactor = static_cast<double>(unitAt("cboPower1", index).toBase);
    if (LastConversion != 0)
        dBm2Watts();
    else
        Watts2dBm();
}

void TUserDB::Button1Click() {
    if (edit("eddbm")->text().isEmpty()) Watts2dBm();
    if (edit("edPower")->text().isEmpty()) dBm2Watts();
}

void TUserDB::Button2Click() {
    edit("edPower")->clear();
    edit("eddbm")->clear();
    combo("cboPower1")->setCurrentIndex(kWattsIndex);
    PowerUnitFactor = 1;
    LastConversion = -1;
}

// A text that is not a number raises the conversion error, shown by the error box.
void TUserDB::Watts2dBm() {
    LastConversion = 0;
    const double power = convertToDouble(ss(edit("edPower")->text()));
    show("eddbm", "%0.3f", wattsToDbm(power, PowerUnitFactor));
}

void TUserDB::dBm2Watts() {
    LastConversion = 1;
    const double dbm = convertToDouble(ss(edit("eddbm")->text()));
    show("edPower", "%0.7f", dbmToWatts(dbm, PowerUnitFactor));
}

}  // namespace tx
