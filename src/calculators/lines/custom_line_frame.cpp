#include "calculators/lines/custom_line_frame.h"

#include "calculators/kit/unit_state.h"
#include "calculators/lines/line_choice_items.h"
#include "core/lines/custom_line.h"

namespace tx {
namespace {

// The conductor diameter in inches last chosen or typed in any frame.
struct CustomLineUnitState {
    double diameter = kCustomLineConductors[0].value;
};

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
                     Radio("rgctl_user", "Conductor Type", captionsOf(kCustomLineConductors), 0)
                         .presets(valuesOf(kCustomLineConductors))
                         .otherEdit("edCTL_di", OtherEdit::TakesFocus),
                     Space{}}},
                Grid({Result("lblCTL_zo", "For an impedance of:", "000").carries(Quantity::Impedance, "Ω"),
                      Result("lblCTL_di", "Conductor diameter:", "000").carries(Quantity::Length, "in"),
                      Result("lblCTL_sp", "Conductor spacing:", "000").carries(Quantity::Length, "in")},
                     2),
                Space{},
            }};
}

}  // namespace

TUserCustomTransmission::TUserCustomTransmission(QWidget* parent) : CalculatorForm(customLineForm(), parent) {
    // "Other" keeps the diameter until one is typed into edCTL_di.
    onPresets("rgctl_user", unitState<CustomLineUnitState>().diameter);
    onClick("btnCompute", [this] { btnComputeClick(); });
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
