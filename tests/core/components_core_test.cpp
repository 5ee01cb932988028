// Formulas behind the toroid, wire-gauge and coaxial-cable calculators.
#include "core/components/coax_dielectric.h"
#include "core/components/toroid.h"
#include "core/components/wire_gauge.h"
#include "core/numbers/format_settings.h"
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace tx {
namespace {

std::string fixed2(long double v) { return formatFloat("%.2f", v); }

// The resonance solver takes whichever values are known and completes the rest in a fixed
// order; each case is hand-checked with AL = 50 nH/turn^2 (L = 50 * N^2 / 1000 uH).
struct ResonanceCase {
    const char* what;
    ResonanceValues in;
    ResonanceValues expected;  // printed with two decimals; "unassigned" keeps the input
};

TEST(ToroidResonance, CompletesFromTheKnownValues) {
    const ResonanceCase cases[] = {
        // Z = 2*pi*7*10 = 439.82; C = 1e6 / (2*pi*7*439.82) = 51.69; N = sqrt(10000/50) = 14.14.
        {"F and L", {7, 10, 0, 0, 0}, {7, 10, 51.69L, 439.82L, 14.14L}},
        // The typed turns are replaced by those of L (F and L come first).
        {"F, L and T", {7, 10, 0, 0, 99}, {7, 10, 51.69L, 439.82L, 14.14L}},
        // L = 50 * 20^2 / 1000 = 20 uH, then Z and C from F and L.
        {"F and T", {7, 0, 0, 0, 20}, {7, 20, 25.85L, 879.65L, 20}},
        {"T alone", {0, 0, 0, 0, 20}, {0, 20, 0, 0, 20}},
        // F = 1000 / (sqrt(10 * 51.69) * 2*pi) = 7.00 MHz.
        {"L and C", {0, 10, 51.69448L, 0, 0}, {7, 10, 51.69L, 439.82L, 14.14L}},
        // F = 1e6 / (2*pi * 51.69 * 439.82) = 7.00, L = 439.82 / (2*pi*7) = 10.
        {"C and Z", {0, 0, 51.69448L, 439.823L, 0}, {7, 10, 51.69L, 439.82L, 14.14L}},
        // L from 20 turns = 20 uH; F = 439.82 / (2*pi*20) = 3.50; C = 1e6 / (2*pi*3.5*439.82) = 103.39.
        {"Z and T", {0, 0, 0, 439.823L, 20}, {3.5L, 20, 103.39L, 439.82L, 20}},
    };
    for (const auto& c : cases) {
        ResonanceValues v = c.in;
        solveResonance(v, 50);
        EXPECT_EQ(fixed2(v.F), fixed2(c.expected.F)) << c.what;
        EXPECT_EQ(fixed2(v.L), fixed2(c.expected.L)) << c.what;
        EXPECT_EQ(fixed2(v.C), fixed2(c.expected.C)) << c.what;
        EXPECT_EQ(fixed2(v.Z), fixed2(c.expected.Z)) << c.what;
        EXPECT_EQ(fixed2(v.T), fixed2(c.expected.T)) << c.what;
    }
}

TEST(ToroidResonance, ReportsOnlyTheValuesItAssigned) {
    ResonanceValues turnsOnly{0, 0, 0, 0, 20};
    const ResonanceAssigned a = solveResonance(turnsOnly, 50);
    EXPECT_TRUE(a.L);
    EXPECT_FALSE(a.F || a.C || a.Z || a.T);

    ResonanceValues nothing;
    const ResonanceAssigned none = solveResonance(nothing, 50);
    EXPECT_FALSE(none.F || none.L || none.C || none.Z || none.T);
}

TEST(ToroidResonance, NegativeInductanceGivesNotANumberOfTurns) {
    ResonanceValues v{0, -10, 0, 0, 0};  // F = 0 and L != 0: only the turns are computed
    const ResonanceAssigned a = solveResonance(v, 50);
    EXPECT_TRUE(a.T);
    EXPECT_EQ(fixed2(v.T), "NAN");
}

// F = 7 MHz, Z1 = 50, Z2 = 200, AL = 50: XL = sqrt(50*200 - 50^2) = 86.60, XC = 10000 / XL.
TEST(ToroidMatching, LowAndHighPassNetworks) {
    const LMatch low = lowPassMatch(7, 50, 200, 50);
    EXPECT_EQ(fixed2(low.xl), "86.60");
    EXPECT_EQ(fixed2(low.xc), "115.47");
    EXPECT_EQ(fixed2(low.l), "1.97");
    EXPECT_EQ(fixed2(low.c), "196.90");
    EXPECT_EQ(fixed2(low.turns), "6.28");

    const LMatch high = highPassMatch(7, 50, 200, 50);  // XL = sqrt(50 / 150) * 200 = 115.47
    EXPECT_EQ(fixed2(high.xl), "115.47");
    EXPECT_EQ(fixed2(high.xc), "86.60");
    EXPECT_EQ(fixed2(high.l), "2.63");
    EXPECT_EQ(fixed2(high.c), "262.54");
    EXPECT_EQ(fixed2(high.turns), "7.25");
}

TEST(ToroidMatching, WrongImpedanceOrderGivesNotANumber) {
    EXPECT_EQ(fixed2(lowPassMatch(7, 200, 50, 50).xl), "NAN");
    EXPECT_EQ(fixed2(highPassMatch(7, 200, 50, 50).xl), "NAN");
}

// 100 units of length, 2 A, 1 ohm per 1000 ft: drop = 2 * feet / 1000.
TEST(WireGauge, VoltageDropInEveryLengthUnit) {
    const struct {
        WireLengthUnit unit;
        const char* drop;
    } cases[] = {
        {WireLengthUnit::Feet, "0.20"},    // 100 ft
        {WireLengthUnit::Meters, "0.66"},  // 328.08 ft
        {WireLengthUnit::CM, "0.01"},      // 3.28 ft
        {WireLengthUnit::MM, "0.00"},      // 0.33 ft
        {WireLengthUnit::Inches, "0.02"},  // 8.33 ft
    };
    for (const auto& c : cases) {
        const VoltageDrop v = voltageDrop(10, 2, 100, c.unit, 1.0);
        EXPECT_EQ(fixed2(v.drop), c.drop);
        EXPECT_EQ(fixed2(v.load), fixed2(10 - v.drop));
    }
    EXPECT_DOUBLE_EQ(double(lengthInFeet(1, WireLengthUnit::Meters)), 1 / 0.3048);
}

TEST(WireGauge, TableTextsReadInEitherDecimalStyle) {
    EXPECT_DOUBLE_EQ(double(wireResistance("0.9988")), 0.9988);
    EXPECT_DOUBLE_EQ(wireDiameter("2.588"), 2.588e-3);  // AWG 10, millimetres to metres
    const FormatSettings previous = formatSettings();
    FormatSettings comma = previous;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    EXPECT_DOUBLE_EQ(double(wireResistance("1,5")), 1.5);
    EXPECT_DOUBLE_EQ(double(wireResistance("0.9988")), 0.9988);  // as the database build writes it
    setFormatSettings(previous);
    EXPECT_THROW(wireResistance("n/a"), std::runtime_error);
    EXPECT_THROW(wireResistance(""), std::runtime_error);
    try {
        wireDiameter("-");
        ADD_FAILURE() << "a dash was read as a diameter";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The wire diameter \"-\" is not a numerical value");
    }
}

TEST(CoaxDielectric, KnownCodesOnlyAndCaseSensitive) {
    const struct {
        const char* code;
        const char* name;
        const char* vf;
    } known[] = {
        {"PE", "Solid Polyethylene", "0.659"}, {"FE", "Foam  Polyethylene", "0.800"},
        {"FS", "Foam  Polystyrene", "0.91"},   {"ASP", "Air Space Polyethylene", "0.84 - 0.88"},
        {"ST", "Solid Teflon", "0.694"},       {"AST", "Air Space Teflon", "0.85 - 0.90"},
    };
    for (const auto& k : known) {
        const auto d = coaxDielectric(k.code);
        ASSERT_TRUE(d) << k.code;
        EXPECT_EQ(d->name, k.name);
        EXPECT_EQ(d->velocityFactor, k.vf);
    }
    for (const char* other : {"pe", "PTFE", "", "PE "}) EXPECT_FALSE(coaxDielectric(other)) << other;
}

}  // namespace
}  // namespace tx
