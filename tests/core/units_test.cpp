// The unit tables (every factor converts to the SI base) and printing with an SI prefix.
#include "core/units/units.h"

#include "core/numbers/format_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace tx {
namespace {

struct Factor {
    Quantity quantity;
    const char* symbol;
    long double toBase;
};

// Every unit of every table, in the table's order: one metre is 1/0.3048 ft, one circular mil
// the area of a circle 0.0254 mm across.
const Factor kFactors[] = {
    {Quantity::Frequency, "Hz", 1},
    {Quantity::Frequency, "kHz", 1e3L},
    {Quantity::Frequency, "MHz", 1e6L},
    {Quantity::Frequency, "GHz", 1e9L},
    {Quantity::Length, "µm", 1e-6L},
    {Quantity::Length, "mil", 2.54e-5L},
    {Quantity::Length, "mm", 1e-3L},
    {Quantity::Length, "cm", 1e-2L},
    {Quantity::Length, "in", 0.0254L},
    {Quantity::Length, "ft", 0.3048L},
    {Quantity::Length, "yd", 0.9144L},
    {Quantity::Length, "m", 1},
    {Quantity::Length, "km", 1e3L},
    {Quantity::Distance, "m", 1},
    {Quantity::Distance, "km", 1e3L},
    {Quantity::Distance, "mi", 1609.344L},
    {Quantity::Distance, "nmi", 1852},
    {Quantity::Height, "cm", 1e-2L},
    {Quantity::Height, "ft", 0.3048L},
    {Quantity::Height, "m", 1},
    {Quantity::Height, "km", 1e3L},
    {Quantity::Capacitance, "fF", 1e-15L},
    {Quantity::Capacitance, "pF", 1e-12L},
    {Quantity::Capacitance, "nF", 1e-9L},
    {Quantity::Capacitance, "µF", 1e-6L},
    {Quantity::Capacitance, "mF", 1e-3L},
    {Quantity::Capacitance, "F", 1},
    {Quantity::Inductance, "pH", 1e-12L},
    {Quantity::Inductance, "nH", 1e-9L},
    {Quantity::Inductance, "µH", 1e-6L},
    {Quantity::Inductance, "mH", 1e-3L},
    {Quantity::Inductance, "H", 1},
    {Quantity::Resistance, "mΩ", 1e-3L},
    {Quantity::Resistance, "Ω", 1},
    {Quantity::Resistance, "kΩ", 1e3L},
    {Quantity::Resistance, "MΩ", 1e6L},
    {Quantity::Resistance, "GΩ", 1e9L},
    {Quantity::Reactance, "mΩ", 1e-3L},
    {Quantity::Reactance, "Ω", 1},
    {Quantity::Reactance, "kΩ", 1e3L},
    {Quantity::Reactance, "MΩ", 1e6L},
    {Quantity::Reactance, "GΩ", 1e9L},
    {Quantity::Impedance, "mΩ", 1e-3L},
    {Quantity::Impedance, "Ω", 1},
    {Quantity::Impedance, "kΩ", 1e3L},
    {Quantity::Impedance, "MΩ", 1e6L},
    {Quantity::Impedance, "GΩ", 1e9L},
    {Quantity::Power, "pW", 1e-12L},
    {Quantity::Power, "nW", 1e-9L},
    {Quantity::Power, "µW", 1e-6L},
    {Quantity::Power, "mW", 1e-3L},
    {Quantity::Power, "W", 1},
    {Quantity::Power, "kW", 1e3L},
    {Quantity::Power, "MW", 1e6L},
    {Quantity::Voltage, "nV", 1e-9L},
    {Quantity::Voltage, "µV", 1e-6L},
    {Quantity::Voltage, "mV", 1e-3L},
    {Quantity::Voltage, "V", 1},
    {Quantity::Voltage, "kV", 1e3L},
    {Quantity::Current, "nA", 1e-9L},
    {Quantity::Current, "µA", 1e-6L},
    {Quantity::Current, "mA", 1e-3L},
    {Quantity::Current, "A", 1},
    {Quantity::Current, "kA", 1e3L},
    {Quantity::Angle, "mrad", 1e-3L},
    {Quantity::Angle, "°", 0.017453292519943295769L},
    {Quantity::Angle, "rad", 1},
    {Quantity::Ratio, "ppm", 1e-6L},
    {Quantity::Ratio, "%", 1e-2L},
    {Quantity::Ratio, "", 1},
    {Quantity::Time, "ps", 1e-12L},
    {Quantity::Time, "ns", 1e-9L},
    {Quantity::Time, "µs", 1e-6L},
    {Quantity::Time, "ms", 1e-3L},
    {Quantity::Time, "s", 1},
    {Quantity::Time, "min", 60},
    {Quantity::Time, "h", 3600},
    {Quantity::Energy, "pJ", 1e-12L},
    {Quantity::Energy, "nJ", 1e-9L},
    {Quantity::Energy, "µJ", 1e-6L},
    {Quantity::Energy, "mJ", 1e-3L},
    {Quantity::Energy, "J", 1},
    {Quantity::Energy, "kJ", 1e3L},
    {Quantity::Area, "cmil", 5.067074790974977e-10L},
    {Quantity::Area, "mm²", 1e-6L},
    {Quantity::Area, "cm²", 1e-4L},
    {Quantity::Area, "m²", 1},
    {Quantity::Conductance, "nS", 1e-9L},
    {Quantity::Conductance, "µS", 1e-6L},
    {Quantity::Conductance, "mS", 1e-3L},
    {Quantity::Conductance, "S", 1},
};

TEST(UnitTables, EveryFactorConvertsToTheSiBase) {
    std::map<Quantity, std::size_t> seen;
    for (const Factor& f : kFactors) {
        const std::span<const Unit> units = unitsOf(f.quantity);
        const std::size_t i = seen[f.quantity]++;
        ASSERT_LT(i, units.size()) << f.symbol;
        EXPECT_EQ(units[i].symbol, f.symbol);
        EXPECT_NEAR(static_cast<double>(units[i].toBase / f.toBase), 1.0, 1e-15) << f.symbol;
    }
    for (const auto& [quantity, count] : seen) EXPECT_EQ(count, unitsOf(quantity).size()) << int(quantity);
    EXPECT_EQ(seen.size(), std::size_t(Quantity::Conductance) + 1);  // every quantity has its table
}

TEST(UnitTables, EachQuantityHasItsBaseAndFindsItsUnitsBySymbol) {
    EXPECT_EQ(baseSymbol(Quantity::Frequency), "Hz");
    EXPECT_EQ(baseSymbol(Quantity::Impedance), "Ω");
    EXPECT_EQ(baseSymbol(Quantity::Height), "m");
    EXPECT_EQ(baseSymbol(Quantity::Ratio), "");
    const Unit* microfarad = findUnit(Quantity::Capacitance, "µF");
    ASSERT_NE(microfarad, nullptr);
    EXPECT_EQ(findUnit(Quantity::Capacitance, "uF"), microfarad);  // the ASCII spelling
    EXPECT_EQ(findUnit(Quantity::Inductance, "uH")->symbol, "µH");
    EXPECT_EQ(findUnit(Quantity::Distance, "nmi")->toBase, 1852);
    EXPECT_EQ(findUnit(Quantity::Capacitance, "pH"), nullptr);  // another quantity's unit
    EXPECT_EQ(findUnit(Quantity::Frequency, "mhz"), nullptr);   // symbols are case-sensitive
    EXPECT_EQ(findUnit(Quantity::Frequency, ""), nullptr);
}

TEST(FormatSi, PicksThePrefixAndRoundsToTheDigits) {
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        long double value;
        Quantity quantity;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {196.94e-12L, Quantity::Capacitance, 4, "196.9 pF"},
        {2500, Quantity::Resistance, 4, "2.500 kΩ"},
        {0.171, Quantity::Power, 4, "171.0 mW"},
        {931e-9L, Quantity::Inductance, 4, "931.0 nH"},
        {1.97e-6L, Quantity::Inductance, 3, "1.97 µH"},
        {14.2e6L, Quantity::Frequency, 3, "14.2 MHz"},
        {1, Quantity::Voltage, 4, "1.000 V"},
        {-47e3L, Quantity::Impedance, 4, "-47.00 kΩ"},        // negative
        {999.95e-12L, Quantity::Capacitance, 4, "1.000 nF"},  // rounds up into the next prefix
        {-999.95L, Quantity::Resistance, 4, "-1.000 kΩ"},
        {999.94L, Quantity::Resistance, 4, "999.9 Ω"},
        {0, Quantity::Capacitance, 4, "0.000 F"},  // zero takes no prefix
        {0.5, Quantity::Ratio, 4, "0.5000"},       // a ratio has no symbol and no prefix
        {1234.5L, Quantity::Ratio, 4, "1235"},
        {3e-21L, Quantity::Capacitance, 4, "0.003000 aF"},  // beyond the prefixes
        {2e18L, Quantity::Frequency, 2, "2000 PHz"},
        {1e100L, Quantity::Resistance, 4, "1.000E+100 Ω"},  // far beyond: scientific
        {2.5e-30L, Quantity::Capacitance, 4, "2.500E-030 F"},
        {3.2e9L, Quantity::Ratio, 3, "3.20E+009"},
        {inf, Quantity::Power, 4, "INF W"},
        {-inf, Quantity::Power, 4, "-INF W"},
        {std::nanl(""), Quantity::Voltage, 4, "NAN V"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatSi(c.value, c.quantity, c.digits), c.text) << c.text;
    EXPECT_EQ(formatSi(196.94e-12L, Quantity::Capacitance), "196.9 pF");  // four digits unless told
    EXPECT_EQ(formatSi(0.0254L, "m"), "25.40 mm");                        // by base symbol
}

TEST(FormatSi, UsesTheRegionalDecimalSeparator) {
    const FormatSettings previous = formatSettings();
    FormatSettings comma;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    const std::string text = formatSi(196.94e-12L, Quantity::Capacitance);
    setFormatSettings(previous);
    EXPECT_EQ(text, "196,9 pF");
}

}  // namespace
}  // namespace tx
