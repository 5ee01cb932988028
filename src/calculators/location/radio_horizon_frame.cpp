#include "calculators/location/radio_horizon_frame.h"

#include "calculators/kit/unit_state.h"
#include "core/geo/radio_horizon.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tx {
namespace {

// The units last chosen in any frame; a new frame computes with them.
struct RadioHorizonUnits {
    double DistanceFactor = 1.0;  // kilometres to the distance unit
    double HeightFactor = 1.0;    // height unit to metres
    QString DistanceUnitName;
};

form::Description radioHorizonForm() {
    using namespace form;
    return {"TUserRadioHorizion",
            Arrange::Column,
            {
                Text("Label1",
                     "Calcualtes the distance to the radio horizon in statue miles, nautical miles, or kilometers "
                     "given the height of the VHF/UHF/Microwave antenna above the ground as measured in feet or "
                     "meters.",
                     Text::Description),
                Grid({Row{{Text("Label2", "Distance Measurement", Text::Bold),
                           Combo("cboDistance", {"Kilometers", "Nautical Miles", "Statute Miles"})
                               .unitsOf(Quantity::Distance, {"km", "nmi", "mi"})}},
                      Row{{Text("Label3", "Antenna Height", Text::Bold),
                           Input("edHeight", {}, {}, "Height is not a numerical value, try again")
                               .inUnitOf(Quantity::Height, "cboHeightUnit"),
                           Combo("cboHeightUnit", {"Meter", "Feet"}).unitsOf(Quantity::Height, {"m", "ft"})}},
                      Row{{Space{}, Button("btnCalculate", "Calculate").byDefault(), Button("btnReset", "Reset")}}},
                     3),
                Text("lblResult", "   ", Text::Bold),
                Space{},
            }};
}

}  // namespace

TUserRadioHorizion::TUserRadioHorizion(QWidget* parent) : CalculatorForm(radioHorizonForm(), parent) {
    resize(884, 628);
    onSelect("cboDistance", [this] { cboDistanceSelect(); });
    onSelect("cboHeightUnit", [this] { cboHeightUnitSelect(); });
    onClick("btnCalculate", [this] { btnCalculateClick(); });
    onClick("btnReset", [this] { btnResetClick(); });
}

void TUserRadioHorizion::cboDistanceSelect() {
    const int index = combo("cboDistance")->currentIndex();
    if (index < 0 || index >= static_cast<int>(kHorizonDistanceNames.size())) return;
    const Unit& kilometre = *findUnit(Quantity::Distance, "km");
    unitState<RadioHorizonUnits>().DistanceFactor =
        static_cast<double>(convert(1, kilometre, unitAt("cboDistance", index)));
    unitState<RadioHorizonUnits>().DistanceUnitName = kHorizonDistanceNames[index];
}

void TUserRadioHorizion::cboHeightUnitSelect() {
    const int index = combo("cboHeightUnit")->currentIndex();
    if (index < 0) return;
    unitState<RadioHorizonUnits>().HeightFactor = static_cast<double>(unitAt("cboHeightUnit", index).toBase);
}

void TUserRadioHorizion::btnCalculateClick() {
    double height = 0;
    if (!read("edHeight", height)) return;
    const RadioHorizonUnits& u = unitState<RadioHorizonUnits>();
    const RadioHorizon r = radioHorizon(height * u.HeightFactor, u.DistanceFactor);
    label("lblResult")
        ->setText("Line of Sight distance = " + numberText("%.2f", r.lineOfSight) + " " + u.DistanceUnitName +
                  "\nRadio Horizion - Service Range = " + numberText("%.2f", r.serviceRange) + " " +
                  u.DistanceUnitName);
}

void TUserRadioHorizion::btnResetClick() {
    edit("edHeight")->clear();
    combo("cboDistance")->setCurrentIndex(-1);
    combo("cboHeightUnit")->setCurrentIndex(-1);
}

}  // namespace tx
