#include "calculators/components/wire_awg_frame.h"

#include "calculators/components/component_lookup.h"
#include "core/components/wire_gauge.h"
#include "data/component_queries.h"
#include "widgets/radio_group.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <array>
#include <optional>

namespace tx {
namespace {

// The data labels and the figures they show, in the order they are set.
struct WireColumn {
    const char* label;
    const char* caption;
    std::string WireGauge::*figure;
    std::optional<Quantity> quantity = std::nullopt;  // of a figure in one unit of the unit tables
    const char* unit = "";
};
const std::array<WireColumn, 9> kWireColumns{{
    {"lblawg_dia_in", "Diameter (in):", &WireGauge::diameterInches, Quantity::Length, "in"},
    {"lblawg_dia_mm", "Diameter (mm):", &WireGauge::diameterMm, Quantity::Length, "mm"},
    {"lblawg_mm2", "Cross Section (mm2):", &WireGauge::crossSectionMm2, Quantity::Area, "mm²"},
    {"lblawg_ohmsft", "Resistance/1000 FT:", &WireGauge::ohmsPer1000Feet},
    {"lblawg_ohmsmt", "Resistance/1000 M:", &WireGauge::ohmsPerKm},
    {"lblawg_ampsW", "Max Current/Wiring (AMPS):", &WireGauge::ampsWiring, Quantity::Current, "A"},
    {"lblawg_ampsT", "Max Current/Transmission (AMPS):", &WireGauge::ampsPower, Quantity::Current, "A"},
    {"lblawg_freq", "Maximum Frequency:", &WireGauge::maxFrequency},
    {"lblawg_force", "Breaking Force:", &WireGauge::breakingForce},
}};

form::Description wireForm() {
    using namespace form;
    Items figures;
    for (const WireColumn& c : kWireColumns) {
        Result figure(c.label, c.caption, " ", {}, true);
        figures.emplace_back(c.quantity ? std::move(figure).quantity(*c.quantity, c.unit) : std::move(figure));
    }
    return {
        "TUserWireAWG",
        Arrange::Row,
        {
            Item(Column{{
                     Group{"", "Select Wire Size", Arrange::Column, {Combo("cboWireAWG", {})}},
                     Group{"", "Wire Specifications", Arrange::Column, {Grid(std::move(figures), 1)}},
                     Item(Space{}).stretch(1),
                 }})
                .stretch(3),
            Item(Group{
                     "gbCalc",
                     "Voltage Drop Calculator",
                     Arrange::Grid,
                     {
                         Input("edawg_V", "Source Voltage", {}, "Source voltage is not a numerical value, try again")
                             .quantity(Quantity::Voltage, "V"),
                         Input("edawg_I", "Load Current (Amps)", {}, "Load current is not a numerical value, try again")
                             .quantity(Quantity::Current, "A"),
                         Input("edawg_L", "Wire Length", {}, "Wire length is not a numerical value, try again")
                             .inUnitOf(Quantity::Length, "rgawg_uom"),
                         Item(Radio("rgawg_uom", "Units", {"Meters", "CM", "MM", "Inches", "Feet"},
                                    int(WireLengthUnit::Feet))
                                  .unitsOf(Quantity::Length, {"m", "cm", "mm", "in", "ft"}))
                             .span(2),
                         Row{{Space{}, Button("btnawg_compute", "Compute").byDefault()}},
                         Result("lblAWG_drop", "Voltage Drop:", "0", {}, true).carries(Quantity::Voltage, "V"),
                         Result("lblawg_vload", "Voltage at Load:", "0", {}, true).carries(Quantity::Voltage, "V"),
                     }})
                .stretch(2)
                .align(Qt::AlignTop),
        }};
}

}  // namespace

TUserWireAWG::TUserWireAWG(QWidget* parent) : CalculatorForm(wireForm(), parent) {
    control<QGroupBox>("gbCalc")->setEnabled(false);  // until a size is chosen
    listItems(combo("cboWireAWG"), wireGauges(componentRows()));
    onSelect("cboWireAWG", [this] { cboWireAWGSelect(); });
    onClick("btnawg_compute", [this] { btnawg_computeClick(); });
}

void TUserWireAWG::cboWireAWGSelect() {
    const WireGauge gauge = wireGauge(componentRows(), ss(combo("cboWireAWG")->currentText())).value_or(WireGauge{});
    for (const WireColumn& c : kWireColumns) label(c.label)->setText(qs(gauge.*c.figure));
    control<QGroupBox>("gbCalc")->setEnabled(combo("cboWireAWG")->currentIndex() >= 0);
}

void TUserWireAWG::btnawg_computeClick() {
    double volts = 0, amps = 0, length = 0;
    if (!read("edawg_V", volts) || !read("edawg_I", amps) || !read("edawg_L", length)) return;
    const long double ohms = wireResistance(ss(label("lblawg_ohmsft")->text()));
    const auto unit = static_cast<WireLengthUnit>(selectedIndex(radios("rgawg_uom")));
    const VoltageDrop result = voltageDrop(volts, amps, length, unit, ohms);
    show("lblAWG_drop", "%.2f", result.drop, " Volts");
    show("lblawg_vload", "%.2f", result.load, " Volts");
}

}  // namespace tx
