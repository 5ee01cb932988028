#include "calculators/lines/tl_impedance_frame.h"

#include "calculators/kit/unit_state.h"
#include "calculators/lines/line_choice_items.h"
#include "core/lines/line_choices.h"
#include "widgets/radio_group.h"

namespace tx {
namespace {

// The velocity factor and board permittivity last set in any frame.
struct TLImpUnitState {
    double vf = 1.0;
    double er = kTeflonGlassPermittivity;
};

// The line-type boxes in the order of the line-type items.
const QStringList kLineBoxes{"gbcoax", "gbparallel", "gbSheild", "gbmicro"};

// A line-type box, hidden at start: its inputs, a note and its button beside the
// cross-section that names the dimensions.
form::Item lineBox(const QString& name, const QString& title, form::Items inputs, const QString& computeButton,
                   const QString& picture) {
    using namespace form;
    inputs.push_back(Text("", "Dimensions must be same units"));
    inputs.push_back(Item(Button(computeButton, "Compute").byDefault()).align(Qt::AlignLeft));
    inputs.push_back(Space{});
    return Item(Group{name, title, Arrange::Row, {Column{std::move(inputs)}, Picture(picture, "", QSize(200, 170))}})
        .hidden();
}

form::Description tlImpForm() {
    using namespace form;
    const Item coax = lineBox(
        "gbcoax", "User Input -- Coax",
        {Radio("RadioGroup3", "Coax Type", captionsOf(kCoaxDielectrics)).presets(valuesOf(kCoaxDielectrics)),
         Grid({Input("edTL_coax_id", "Inside Diameter", "", "Inner Diameter is not a numerical value, try again"),
               Input("edTL_coax_od", "Ouside Diameter", "", "Outer Diameter is not a numerical value, try again")})},
        "btnTL_coax_compute", ":/schematics/coax_section.svg");
    const Item parallel = lineBox(
        "gbparallel", "User Input -- Parallel Feeders",
        {Grid({Input("edTL_par_dia", "Conductor Diameter", "", "Diameter is not a numerical value, try again"),
               Input("edTL_par_space", "Conductor Spacing", "", "Spacing is not a numerical value, try again")})},
        "btntl_parallel_compute", ":/schematics/open_wire_section.svg");
    const Item shielded = lineBox(
        "gbSheild", "User Input -- Shielded",
        {Grid(
            {Input("edTL_sh_id", "Inner Conductor Diameter", "", "Inner diameter is not a numerical value, try again"),
             Input("edTL_sh_od", "Outer Shield Diameter", "", "Outer diameter is not a numerical value, try again"),
             Input("edTL_sh_sp", "Conductor Spacing", "", "Spacing is not a numerical value, try again")})},
        "btnTL_Shield_Compute", ":/schematics/shielded_section.svg");
    const Item microstrip =
        lineBox("gbmicro", "User Input -- Microstrip (PC)",
                {RadioButton("RadioButton1", "Glass Epoxy"), RadioButton("RadioButton2", "Teflon-loaded Glass"),
                 Grid({Input("edTL_pc_th", "Board Thickness", "", "Thickness is not a numerical value, try again"),
                       Input("edTL_PC_w", "Conductor Width", "", "Width is not a numerical value, try again")})},
                "btntl_micro_compute", ":/schematics/microstrip_section.svg");
    return {"TUserTLImp",
            Arrange::Column,
            {
                // The four boxes share one place: only the chosen one is shown.
                Row{{Column{{Radio("gblt_linetype", "Transmission Line Type",
                                   {"Two-conductor coax cable", "Parallel feeders (open wire)",
                                    "Shielded parallel conductor", "Microstrip (PC) Parallel Line"}),
                             Space{}}},
                     Item(Column{{coax, parallel, shielded, microstrip, Space{}}}).stretch(1)}},
                Grid({Result("lbltl_zo", "Impedance (Zo):", "00").carries(Quantity::Impedance, "Ω"),
                      Result("lbltl_vf", "Velocity Factor (Vf):", "00"),
                      Result("lbltl_e", "Dielectric Constant (E):", "00")},
                     2),
                Space{},
            }};
}

}  // namespace

TUserTLImp::TUserTLImp(QWidget* parent) : CalculatorForm(tlImpForm(), parent) {
    onRadio("gblt_linetype", [this] { gblt_linetypeClick(); });
    onPresets("RadioGroup3", unitState<TLImpUnitState>().vf);
    onClick("RadioButton1", [] { unitState<TLImpUnitState>().er = kGlassEpoxyPermittivity; });
    onClick("RadioButton2", [] { unitState<TLImpUnitState>().er = kTeflonGlassPermittivity; });
    onClick("btnTL_coax_compute", [this] { btnTL_coax_computeClick(); });
    onClick("btntl_parallel_compute", [this] { btntl_parallel_computeClick(); });
    onClick("btnTL_Shield_Compute", [this] { btnTL_Shield_ComputeClick(); });
    onClick("btntl_micro_compute", [this] { btntl_micro_computeClick(); });
}

void TUserTLImp::gblt_linetypeClick() {
    const int type = selectedIndex(radios("gblt_linetype"));
    if (type < 0) return;
    for (int box = 0; box < kLineBoxes.size(); ++box) setItemVisible(kLineBoxes[box], box == type);
    unitState<TLImpUnitState>().vf = kLineTypeVelocityFactors[type];
}

void TUserTLImp::showLine(const LineImpedance& z) {
    show("lbltl_zo", "%.2f", z.zo, " ohms");
    show("lbltl_vf", "%.2f", z.vf);
    show("lbltl_e", "%.2f", z.e);
}

void TUserTLImp::btnTL_coax_computeClick() {
    double d = 0, D = 0;
    if (read("edTL_coax_id", d) && read("edTL_coax_od", D))
        showLine(coaxLineImpedance(d, D, unitState<TLImpUnitState>().vf));
}

void TUserTLImp::btntl_parallel_computeClick() {
    double d = 0, s = 0;
    if (read("edTL_par_dia", d) && read("edTL_par_space", s))
        showLine(parallelLineImpedance(d, s, unitState<TLImpUnitState>().vf));
}

void TUserTLImp::btnTL_Shield_ComputeClick() {
    double d = 0, D = 0, s = 0;
    if (!read("edTL_sh_id", d) || !read("edTL_sh_od", D) || !read("edTL_sh_sp", s)) return;
    unitState<TLImpUnitState>().vf = kShieldedPairVelocityFactor;  // the pair always overwrites it
    showLine(shieldedPairImpedance(d, D, s));
}

void TUserTLImp::btntl_micro_computeClick() {
    double h = 0, w = 0;
    if (read("edTL_pc_th", h) && read("edTL_PC_w", w))
        showLine(microstripImpedance(h, w, unitState<TLImpUnitState>().er, unitState<TLImpUnitState>().vf));
}

}  // namespace tx
