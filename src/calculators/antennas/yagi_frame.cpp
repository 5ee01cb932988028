#include "calculators/antennas/yagi_frame.h"

#include "calculators/antennas/report_output.h"
#include "calculators/kit/unit_state.h"
#include "core/antennas/nec_models.h"
#include "core/antennas/yagi.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace tx {
namespace {

// The unit's index in the unit box ("Feet" at start); its multiplier always goes with it.
struct YagiUnitState {
    int unitIndex = 0;
};

// A dimension in the unit of the unit box.
form::Result lengthResult(const QString& name, const QString& caption) {
    return form::Result(name, caption, "   ").inUnitOf(Quantity::Length, "cboUOM");
}

form::Description yagiForm() {
    using namespace form;
    return {
        "TUserYagi",
        Arrange::Column,
        {Text("",
              "This antenna is an Optimized Wide-band Antenna designed with an average element diameter of 12.5 "
              "millimeters.  It will provide band-edge to band-edge coverage for all amateur bands with less than 2:1 "
              "SWR and approximately 6-8 dB of forward gain and 13 \u2013 15 dB of front-to-back rejection.  Impedance "
              "will be 40.6 +j14.2 at resonance",
              Text::Description),
         Row{{Column{{Grid({Input("edFreq", "Frequency (MHz)", "", "Frequency must be a numerical value, try again")
                                .quantity(Quantity::Frequency, "MHz"),
                            Combo("cboUOM", {"Feet", "Inches", "Meters", "Centimeters", "Milimeters"},
                                  unitState<YagiUnitState>().unitIndex, "Units of Measurement")
                                .unitsOf(Quantity::Length, {"ft", "in", "m", "cm", "mm"})}),
                      Row{{Button("Button1", "Calculate").byDefault(), Button("btnYagiNec", "Export NEC"), Space{}}},
                      Text("", "Element Lenghts", Text::Bold),
                      Grid({lengthResult("lblRef", "Reflector:"), lengthResult("lblDri", "Driven:"),
                            lengthResult("lblDir1", "Director 1:"), lengthResult("lblDir2", "Director 2:")}),
                      Text("", "Element Spacing", Text::Bold),
                      Grid({lengthResult("LBLd1", "D1"), lengthResult("LBLd2", "D2"), lengthResult("lblD3", "D3")}),
                      Text("lblBoom", "   ", Text::Bold)}},
              Item(Picture(":/schematics/yagi.svg", "Image1", QSize(400, 240))).stretch(1)}},
         Space{}}};
}

}  // namespace

TUserYagi::TUserYagi(QWidget* parent) : CalculatorForm(yagiForm(), parent) {
    button("btnYagiNec")->setEnabled(false);
    onSelect("cboUOM", [this] { cboUOMSelect(); });
    onClick("Button1", [this] { Button1Click(); });
    onClick("btnYagiNec", [this] { btnYagiNecClick(); });
}

void TUserYagi::cboUOMSelect() {
    unitState<YagiUnitState>().unitIndex = std::max(0, combo("cboUOM")->currentIndex());
    Button1Click();
}

void TUserYagi::Button1Click() {
    double f = 0;
    if (!read("edFreq", f)) return;
    const Unit& unit = unitAt("cboUOM", unitState<YagiUnitState>().unitIndex);
    const YagiDimensions y = yagiDimensions(f, static_cast<double>(convert(1, *findUnit(Quantity::Length, "m"), unit)));
    show("lblRef", "%.3f", y.reflector);
    show("lblDri", "%.3f", y.driven);
    show("lblDir1", "%.3f", y.director1);
    show("lblDir2", "%.3f", y.director2);
    show("LBLd1", "%.3f", y.d1);
    show("LBLd2", "%.3f", y.d2);
    show("lblD3", "%.3f", y.d3);
    label("lblBoom")->setText("Boom Length = " + numberText("%.3f", y.boom));
    frequency_ = f;
    button("btnYagiNec")->setEnabled(std::isfinite(f) && f > 0);
}

void TUserYagi::btnYagiNecClick() { saveNecDeck("myYagi.nec", yagiNecModel(frequency_)); }

}  // namespace tx
