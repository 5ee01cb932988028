// The unit choices of the calculators, each item's unit in SI against the factor its
// calculator has always used: so a choice's text cannot point at another unit, nor a unit's
// factor in the table drift from what the calculator printed with.
#include "calculators/catalogue.h"
#include "calculators/kit/declared_units.h"
#include "gui/component_database.h"
#include "shell/window/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace tx::test {
namespace {

struct Choice {
    const char* calculator;
    const char* control;
    std::vector<std::pair<const char*, long double>> items;  // text, SI value of one unit
};

// The calculators' own factors, as each wrote them: the Yagi's multipliers from metres, the
// Hentenna's from inches, the length tables' from feet, the radio horizon's from kilometres,
// the Moxon's wavelength in metres over its wavelength in the unit.
const std::vector<Choice>& choices() {
    static const std::vector<Choice> table{
        {"Yagi Antenna",
         "cboUOM",
         {{"Feet", 1 / 3.280839895L},
          {"Inches", 1 / 39.37007874L},
          {"Meters", 1},
          {"Centimeters", 1 / 100.0L},
          {"Milimeters", 1 / 1000.0L}}},
        {"Hentenna",
         "rgUOM",
         {{"Inches", 0.0254L}, {"Feet", 0.0254L * 12}, {"Millimeters", 0.0254L / 25.4L}, {"Meters", 1}}},
        {"Antenna 1",
         "rgbMeasure",
         {{"Meters", 0.3048L / 0.3048L},
          {"Centimeters", 0.3048L / 30.48L},
          {"Millimeters", 0.3048L / 304.8L},
          {"Feet", 0.3048L},
          {"Inches", 0.3048L / 12}}},
        {"Antenna 2",
         "gbAnt2UOM",
         {{"Meters", 1}, {"Centimeters", 0.01L}, {"Millimeters", 0.001L}, {"Feet", 0.3048L}, {"Inches", 0.0254L}}},
        {"Radio Horizion",
         "cboDistance",
         {{"Kilometers", 1000}, {"Nautical Miles", 1000 / 0.539956803L}, {"Statute Miles", 1000 / 0.621371192L}}},
        {"Radio Horizion", "cboHeightUnit", {{"Meter", 1}, {"Feet", 0.3048L}}},
        {"dB Calculator", "cboPower1", {{"MW", 1e6L}, {"KW", 1e3L}, {"W", 1}, {"mW", 1e-3L}, {"uW", 1e-6L}}},
        {"Opamps", "cboRin_inv", {{"Ohms", 1}, {"KOhms", 1e3L}, {"MOhms", 1e6L}}},
        {"Opamps", "cboRf_inv", {{"Ohms", 1}, {"KOhms", 1e3L}, {"MOhms", 1e6L}}},
        {"Opamps", "cboRin_ninv", {{"Ohms", 1}, {"KOhms", 1e3L}, {"MOhms", 1e6L}}},
        {"Opamps", "cboRf_ninv", {{"Ohms", 1}, {"KOhms", 1e3L}, {"MOhms", 1e6L}}},
        {"Moxon Antenna",
         "rgUnits",
         {{"Inches", 299.7888442L / 11802.7104L},
          {"Millimeters", 299.7888442L / 299788.8442L},
          {"Feet", 299.7888442L / 983.5592L},
          {"Meters", 1}}},
        {"Wire AWG",
         "rgawg_uom",
         {{"Meters", 1},
          {"CM", 0.3048L / 30.48L},
          {"MM", 0.3048L / 304.8L},
          {"Inches", 0.3048L / 12},
          {"Feet", 0.3048L}}},
    };
    return table;
}

TEST(UnitChoices, EachItemIsTheUnitItsCalculatorAlwaysMeant) {
    const OpenComponentDatabase database{
        oneRowComponentSql("('RG-58/U', '53.5', 'PE', '28.8', '0.195', '6.1', '10.8', '1400 V RMS', 'braid', '')",
                           "('12', '0.08081', '2.053', '3.309', '1.0', '5.211', '41', '9.33', '4.15 kHz', '190 lbs')",
                           "('T-50-2', '50', '0.500', '12.70', '0.303', '7.70', '0.190', '4.83', '2 - 30 MHz')")};
    const Catalogue catalogue = calculatorCatalogue();
    for (const Choice& expected : choices()) {
        SCOPED_TRACE(std::string(expected.calculator) + " " + expected.control);
        const CatalogueEntry* entry = findEntry(catalogue, expected.calculator);
        ASSERT_NE(entry, nullptr);
        const std::unique_ptr<Calculator> calculator = entry->create(nullptr);
        const std::vector<form::UnitChoice> declared = form::unitChoicesOf(calculator->description());
        const auto found = std::find_if(declared.begin(), declared.end(),
                                        [&](const form::UnitChoice& c) { return c.control == expected.control; });
        ASSERT_NE(found, declared.end());
        ASSERT_EQ(found->items.size(), expected.items.size());
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            const auto& [text, siValue] = expected.items[i];
            EXPECT_EQ(found->items[i].text, text);
            const Unit* unit = findUnit(found->quantity, found->items[i].symbol.toStdString());
            ASSERT_NE(unit, nullptr) << text;
            EXPECT_NEAR(static_cast<double>(unit->toBase / siValue), 1.0, 1e-9) << text;
        }
    }
}

}  // namespace
}  // namespace tx::test
