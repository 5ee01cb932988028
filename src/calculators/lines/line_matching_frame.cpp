#include "calculators/lines/line_matching_frame.h"

#include "calculators/kit/unit_state.h"
#include "calculators/lines/line_choice_items.h"
#include "core/lines/line_matching.h"
#include "core/numbers/numbers.h"
#include "shell/services/dialogs.h"
#include "widgets/radio_group.h"

#include <QLineEdit>

namespace tx {
namespace {

// The velocity factor last chosen or typed in any frame; 0 until the first choice.
struct TLMUnitState {
    double vf = 0;
};

form::Description lineMatchingForm() {
    using namespace form;
    return {
        "TUserTLM",
        Arrange::Column,
        {
            Text("",
                 "This program will calculate the impedance required of a matching section used in a transmission "
                 "line transformer.  It will also calculate the distance from the load that the transmission line "
                 "transformer must be for proper operation.",
                 Text::Description),
            Row{{Group{"",
                       "User Inputs",
                       Arrange::Grid,
                       {Input("edtlm_rl", "Load Impeadence Resistive Component (RL)", "",
                              "RL is not a numerical value, try again")
                            .quantity(Quantity::Resistance, "Ω"),
                        Input("edtlm_zx", "Load Impeadence Reactive Component (Zx)", "",
                              "ZX is not a numerical value, try again")
                            .quantity(Quantity::Reactance, "Ω"),
                        Input("edtlm_zo", "Source Impeadence (ZO)", "", "ZO is not a numerical value, try again")
                            .quantity(Quantity::Impedance, "Ω"),
                        Input("edtlm_z1", "Matching Section Surge Impeadence (Z1)", "",
                              "Z1 is not a numerical value, try again")
                            .quantity(Quantity::Impedance, "Ω"),
                        Input("edtlm_freq", "Frequency (Mhz)", "", "Frequency is not a numerical value, try again")
                            .quantity(Quantity::Frequency, "MHz"),
                        Item(Input("edtlm_vf", "Velocity factor", "",
                                   "Velocity Factor is not a numerical value, try again")
                                 .captionNamed("lbltlm_vf"))
                            .hidden()}},
                 Column{{Radio("rgtlm_linetype", "Transmission Line Types", captionsOf(kMatchingLineTypes))
                             .presets(valuesOf(kMatchingLineTypes))
                             .otherEdit("edtlm_vf", OtherEdit::ShowsValue),
                         Item(Button("tlm_btnCalc", "Calcuate").byDefault()).align(Qt::AlignLeft), Space{}}}}},
            Row{{Item(Group{
                          "",
                          "Matching Section Construction",
                          Arrange::Grid,
                          {Result("LBLtlm_Freq", "Operating Frequency (Mhz)", "0").quantity(Quantity::Frequency, "MHz"),
                           Result("lblTLM_L1ft", "Length L1 (Feet)", "0").quantity(Quantity::Length, "ft"),
                           Result("lblTLM_L2ft", "Length L2 (Feet)", "0").quantity(Quantity::Length, "ft"),
                           Result("lblTLM_L1deg", "Distance for Load (Degrees)", "0").quantity(Quantity::Angle, "°"),
                           Result("lblTLM_L2Deg", "Length of matching section (degrees)", "0")
                               .quantity(Quantity::Angle, "°")}})
                     .stretch(1),
                 Item(Picture(":/schematics/line_matching.svg", "Image1", QSize(340, 115))).stretch(2)}},
            Space{},
        }};
}

}  // namespace

TUserTLM::TUserTLM(QWidget* parent) : CalculatorForm(lineMatchingForm(), parent) {
    onPresets("rgtlm_linetype", unitState<TLMUnitState>().vf);
    onClick("tlm_btnCalc", [this] { tlm_btnCalcClick(); });
}

void TUserTLM::tlm_btnCalcClick() {
    double rl = 0, xl = 0, z0 = 0, f = 0, z1 = 0;
    if (!read("edtlm_rl", rl) || !read("edtlm_zx", xl) || !read("edtlm_zo", z0) || !read("edtlm_freq", f) ||
        !read("edtlm_z1", z1))
        return;
    if (!matchingSectionAdmissible(rl, xl, z0, z1)) {
        edit("edtlm_z1")->clear();
        ShowMessage("Select another value of surge impeadence for this matching section");
        edit("edtlm_z1")->setFocus();
        return;
    }
    const LineMatchingSection s = computeMatchingSection(rl, xl, z0, f, z1, unitState<TLMUnitState>().vf);
    show("LBLtlm_Freq", "%.2f", f);
    show("lblTLM_L1ft", "%.3f", s.l1Feet);
    show("lblTLM_L2ft", "%.3f", s.l2Feet);
    show("lblTLM_L1deg", "%.2f", s.theta1Deg);
    show("lblTLM_L2Deg", "%.2f", s.theta2Deg);
}

}  // namespace tx
