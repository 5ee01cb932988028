#include "calculators/lines/custom_line_frame.h"

#include "calculators/kit/unit_state.h"
#include "calculators/lines/line_choice_items.h"
#include "core/lines/custom_line.h"
#include "widgets/radio_group.h"

#include <QLineEdit>

namespace tx {
namespace {

// The conductor diameter in inches last chosen or typed in any frame.
struct CustomLineUnitState {
    double diameter = kCustomLineConductors[0].value;
};

// "Other", after the table's conductors: the diameter typed into edCTL_di.
constexpr int kOtherConductor = static_cast<int>(kCustomLineConductors.size());

form::Description customLineForm() {
    using namespace form;
    return {"TUserCustomTransmission",
            Arrange::Column,
            {
                Text("",
                     "Calculates the spacing required for a parallel transmission line when the characteristic "
                     "impedance and conductor diameter are known.",
                     Text::Description),
                Item(Picture(":/schematics/two_wire_line.svg", "Image1", QSize(400, 130))).align(Qt::AlignHCenter),
                Row{{Column{{Group{"",
                                   "User Input",
                                   Arrange::Grid,
                                   {Input("edCTL_zo", "Required Impedeance (Zo)", "",
                                          "Impedance is not a numerical value, try again")
                                        .quantity(Quantity::Impedance, "Ω"),
                                    Item(Input("edCTL_di", "Diameter (in)", "",
                                               "User diameter is not a numerical value, try again")
                                             .captionNamed("lblctl_dia"))
                                        .hidden()}},
                             Item(Button("btnCompute", "Compute").byDefault()).align(Qt::AlignLeft), Space{}}},
                     Radio("rgctl_user", "Conductor Type", captionsOf(kCustomLineConductors) << "Other", 0), Space{}}},
                Grid({Result("lblCTL_zo", "For an impedance of:", "000").carries(Quantity::Impedance, "Ω"),
                      Result("lblCTL_di", "Conductor diameter:", "000").carries(Quantity::Length, "in"),
                      Result("lblCTL_sp", "Conductor spacing:", "000").carries(Quantity::Length, "in")},
                     2),
                Space{},
            }};
}

}  // namespace

TUserCustomTransmission::TUserCustomTransmission(QWidget* parent) : CalculatorForm(customLineForm(), parent) {
    onRadio("rgctl_user", [this] { rgctl_userClick(); });
    onExit("edCTL_di", [this] { edCTL_diExit(); });
    onClick("btnCompute", [this] { btnComputeClick(); });
}

void TUserCustomTransmission::rgctl_userClick() {
    const int item = selectedIndex(radios("rgctl_user"));
    if (item < 0) return;
    const bool other = item == kOtherConductor;
    if (!other)
        unitState<CustomLineUnitState>().diameter = kCustomLineConductors[item].value;  // "Other" keeps the diameter
    setItemVisible("edCTL_di", other);
    if (other) edit("edCTL_di")->setFocus();
}

void TUserCustomTransmission::edCTL_diExit() {
    if (!edit("edCTL_di")->isVisible()) return;  // hidden by a choice, not left by the user
    double typed = 0;
    if (read("edCTL_di", typed)) unitState<CustomLineUnitState>().diameter = typed;
}

void TUserCustomTransmission::btnComputeClick() {
    double zo = 0;
    if (!read("edCTL_zo", zo)) return;
    const double d = unitState<CustomLineUnitState>().diameter;
    show("lblCTL_di", "%.4f", d, " in");
    show("lblCTL_sp", "%.2f", customLineSpacing(zo, d), " in");
    show("lblCTL_zo", "%.2f", zo, " ohms");
}

}  // namespace tx
