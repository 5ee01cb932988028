/*
 * Shows the stored data of the coaxial cable picked in a combo box. The constructor fills the box
 * from the component database, and each selection looks the cable up again and writes its texts
 * into the result labels. A second lookup by the cable's dielectric supplies a readable name and a
 * typical velocity factor.
 */
#include "calculators/components/coax_frame.h"

#include "calculators/components/component_lookup.h"
#include "core/components/coax_dielectric.h"
#include "data/component_queries.h"

#include <QComboBox>
#include <QLabel>

namespace tx {
namespace {

form::Description coaxForm() {
    using namespace form;
    // These names are repeated as strings in cboCoaxTypeSelect, so a renamed row has to change in
    // both places.
    const auto row = [](const char* name, const char* caption) { return Result(name, caption, {}, {}, true); };
    return {"TUserCoax",
            Arrange::Column,
            {
                Row{{Item(Group{"", "Select Coax Type", Arrange::Column, {Combo("cboCoaxType", {})}}).stretch(1),
                     Item(Space{}).stretch(1)}},
                Grid({row("lblcoax_ohms", "Impedance (Ohms):").quantity(Quantity::Impedance, "Ω"),
                      row("lblcoax_diel", "Dielectric:"), row("lblcoax_vf", "Veocity Factor:"),
                      row("lblcoax_pf", "Capacictance (pf):"),
                      row("lblcoax_od", "Outside Diameter (in):").quantity(Quantity::Length, "in"),
                      row("lblcoax_db150", "Cable Loss 100 FT@150 Mhz (dB):"),
                      row("lblcoax_db400", "Cable Loss 100 FT@400 Mhz (dB):"), row("lblcoax_volts", "Maximum Voltage:"),
                      row("lblcoax_shield", "Sheild Type:")},
                     1),
                Item(Space{}).stretch(1),
            }};
}

}  // namespace

TUserCoax::TUserCoax(QWidget* parent) : CalculatorForm(coaxForm(), parent) {
    // The list leaves no item selected, so the results stay blank until the user picks a type.
    listItems(combo("cboCoaxType"), coaxTypes(componentRows()));
    onSelect("cboCoaxType", [this] { cboCoaxTypeSelect(); });
}

void TUserCoax::cboCoaxTypeSelect() {
    // A type with no row shows empty texts.
    const CoaxCable cable = coaxCable(componentRows(), ss(combo("cboCoaxType")->currentText())).value_or(CoaxCable{});
    // The row's dielectric entry serves as a key; the name shown comes from the entry it finds.
    const auto dielectric = coaxDielectric(cable.dielectric);
    label("lblcoax_ohms")->setText(qs(cable.impedance));
    if (dielectric) label("lblcoax_diel")->setText(qs(dielectric->name));
    // The cable's own figure; a row without one shows its dielectric's typical figure.
    if (!cable.velocityFactor.empty())
        label("lblcoax_vf")->setText(qs(cable.velocityFactor));
    else if (dielectric)
        label("lblcoax_vf")->setText(qs(dielectric->velocityFactor));
    // The pairs hold references to the strings inside cable, not copies. A temporary string must
    // not be put here, as it would be gone before the loop reads it.
    const std::pair<const char*, const std::string&> figures[] = {
        {"lblcoax_pf", cable.capacitance},  {"lblcoax_od", cable.outsideDiameter}, {"lblcoax_db150", cable.lossAt150},
        {"lblcoax_db400", cable.lossAt400}, {"lblcoax_volts", cable.maxVoltage},   {"lblcoax_shield", cable.shield},
    };
    for (const auto& [name, text] : figures) label(name)->setText(qs(text));
}

}  // namespace tx
