#include "calculators/lines/swr_frame.h"

#include "core/lines/swr.h"
#include "widgets/radio_group.h"

#include <QLabel>

#include <array>

namespace tx {
namespace {

struct PairPrompts {
    const char* first;
    const char* second;
};

// The prompts of the two edits for each computation type.
constexpr std::array<PairPrompts, 4> kPrompts{{
    {"Enter maximum line voltage Vmax", "Enter minimum line voltage Vmin"},
    {"Enter maximum line current Imax", "Enter minimum line current Imin"},
    {"Enter forward power in Watts Pf", "Enter reverse power in Watts Pr"},
    {"Enter the load impedance ZLoad", "Enter the Line Impedance ZLine"},
}};

constexpr int kPowerType = 2;

form::Description swrForm() {
    using namespace form;
    return {"TUserSWR",
            Arrange::Column,
            {
                Text("",
                     "Computes the standing wave ratio (SWR) of a transmission line and load from either: voltage, "
                     "power, current or impeadence considerations.",
                     Text::Description),
                Row{{Radio("rgswr_type", "Computation Type",
                           {"Voltage on transmission line (Vmax/Vmin)", "Currents on transmission line (Imax/Imin)",
                            "Forward and reverse power (Pf/Pr)", "Line/Antenna (load) impeadences"},
                           0),
                     Group{"",
                           "User Input",
                           Arrange::Column,
                           {Text("lblSWR_Vmax", kPrompts[0].first),
                            Input("edswr_Vmax", "", "", "The Maximum value is not a numerical value, try again"),
                            Text("lblswr_Vmin", kPrompts[0].second),
                            Input("edswr_Vmin", "", "", "The Minimum value is not a numerical value, try again"),
                            Item(Button("bnt_swr_calc", "Calculate").byDefault()).align(Qt::AlignLeft)}},
                     Space{}}},
                Result("lblSWR", "", "SWR"),
                Space{},
            }};
}

}  // namespace

TUserSWR::TUserSWR(QWidget* parent) : CalculatorForm(swrForm(), parent) {
    onRadio("rgswr_type", [this] { rgswr_typeClick(); });
    onClick("bnt_swr_calc", [this] { bnt_swr_calcClick(); });
}

void TUserSWR::rgswr_typeClick() {
    const int type = selectedIndex(radios("rgswr_type"));
    if (type < 0) return;
    label("lblSWR_Vmax")->setText(kPrompts[type].first);
    label("lblswr_Vmin")->setText(kPrompts[type].second);
}

void TUserSWR::bnt_swr_calcClick() {
    double first = 0, second = 0;
    if (!read("edswr_Vmax", first) || !read("edswr_Vmin", second)) return;
    const bool powers = selectedIndex(radios("rgswr_type")) == kPowerType;
    const long double swr = standingWaveRatio(powers ? SwrMeasurement::Powers : SwrMeasurement::Ratio, first, second);
    label("lblSWR")->setText("The SWR is " + numberText("%.2f", swr) + ":1");
}

}  // namespace tx
