// Antenna formulas against their published worked examples, and the guards that keep the
// tables and the LPDA from running away.
#include "core/antennas/hentenna.h"
#include "core/antennas/lpda.h"
#include "core/antennas/mobile_whip.h"
#include "core/antennas/moxon.h"
#include "core/antennas/vertical_table.h"
#include "core/antennas/wire_length_table.h"
#include "core/antennas/yagi.h"
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tx {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(VerticalTable, QuarterWaveInFeet) {
    const auto lines = verticalAntennaTable({});
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "1/4 Wave Vertical Antenna");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], std::string(20, ' ') +
                            "0.00           0.10           0.20           0.30           0.40"
                            "           0.50");
    EXPECT_EQ(lines[3],
              "160m -- 1.85Mhz     126.49 ft      125.81 ft      125.13 ft      124.47 ft      123.81 ft"
              "      123.16 ft");
    EXPECT_EQ(lines[12],
              "20M -- 14Mhz        16.71 ft       16.60 ft       16.48 ft       16.36 ft       16.25 ft"
              "       16.14 ft");
    // 80M steps by 0.1 MHz: 234 / 3.5 ... 234 / 4.0.
    EXPECT_EQ(lines[5],
              "80M -- 3.5Mhz       66.86 ft       65.00 ft       63.24 ft       61.58 ft       60.00 ft"
              "       58.50 ft");
}

TEST(VerticalTable, FiveEighthsInInches) {
    const auto lines = verticalAntennaTable({585, "5/8 Wave Vertical Antenna", 12, "in"});
    EXPECT_EQ(lines[0], "5/8 Wave Vertical Antenna");
    // 585 / 14 * 12 = 501.43; 585 / 14.5 * 12 = 484.14.
    EXPECT_EQ(lines[12].substr(0, 35), "20M -- 14Mhz        501.43 in      ");
    EXPECT_EQ(lines[12].substr(lines[12].size() - 9), "484.14 in");
}

WireTableRequest dipoleFeet(long double lower, long double upper, long double increment) {
    return {468, "1/2 Wavelength Dipole", 1.0, "ft", lower, upper, increment};
}

TEST(WireLengthTable, HeadingsAndTheStepAboveTheUpperEdge) {
    const WireTable t = wireLengthTable(dipoleFeet(1, 2, 0.25));
    ASSERT_EQ(t.status, WireTableStatus::Built);
    const std::vector<std::string> expected{"1/2 Wavelength Dipole 1 - 2 Mhz",
                                            "",
                                            "Frequency\tLength (ft)  ",
                                            "1.000\t\t468.000",
                                            "1.250\t\t374.400",
                                            "1.500\t\t312.000",
                                            "1.750\t\t267.429",
                                            "2.000\t\t234.000",
                                            "2.250\t\t208.000"};
    EXPECT_EQ(t.lines, expected);
    EXPECT_EQ(wireLengthTable(dipoleFeet(7, 7, 1)).lines.at(3), "7.000\t\t66.857");
    // Above the upper edge plus one step only the headings remain.
    EXPECT_EQ(wireLengthTable(dipoleFeet(10, 7, 1)).lines.size(), 3u);
}

TEST(WireLengthTable, RefusesStepsThatCannotFinish) {
    const struct {
        long double lower, upper, increment;
        WireTableStatus status;
    } cases[] = {
        {1, 2, 0, WireTableStatus::IncrementNotPositive},
        {1, 2, -0.1L, WireTableStatus::IncrementNotPositive},
        {1, 2, kNan, WireTableStatus::IncrementNotPositive},
        {1, kInf, 1, WireTableStatus::TooManyLines},
        {1, 2, 1e-9L, WireTableStatus::TooManyLines},
        {1e30L, 2e30L, 1, WireTableStatus::TooManyLines},  // f + 1 == f
        {1, 99996, 1, WireTableStatus::Built},             // 99997 rows: 100000 lines
        {1, 99997, 1, WireTableStatus::TooManyLines},
    };
    for (const auto& c : cases) {
        const WireTable t = wireLengthTable(dipoleFeet(c.lower, c.upper, c.increment));
        EXPECT_EQ(t.status, c.status) << static_cast<double>(c.upper) << " by " << static_cast<double>(c.increment);
        EXPECT_EQ(t.lines.size(), c.status == WireTableStatus::Built ? kWireTableMaxLines : 0u);
    }
}

TEST(MobileWhip, WorkedExample) {
    const LoadingCoil coil = loadingCoil({7.2, 8, 0.5, 2, 3});
    EXPECT_EQ(formatFixed(coil.capacitance, 2), "29.24");
    EXPECT_EQ(formatFixed(coil.reactance, 2), "755.90");
    EXPECT_EQ(formatFixed(coil.inductance, 2), "16.71");
    EXPECT_EQ(formatFixed(coil.turns, 1), "25.5");
    EXPECT_EQ(formatFixed(coil.radiationResistance, 2), "1.30");
    EXPECT_EQ(formatFixed(quarterWaveFeet(7), 2), "33.43");
}

TEST(Moxon, FitInLog10OfTheDiameter) {
    const MoxonDesign m = designMoxon(14.15L, 2, MoxonUnit::Millimeters);
    EXPECT_NEAR(static_cast<double>(m.k), std::log10(2 / (299788.8442 / 14.15)), 1e-6);
    EXPECT_EQ(m.warning, MoxonWarning::None);
    const char* expected[] = {"7722.39", "1176.01", "196.50", "1435.61", "2808.13"};
    const long double values[] = {m.a, m.b, m.c, m.d, m.e};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(formatFixed(moxonLength(m, values[i], MoxonUnit::Millimeters), 2), expected[i]) << i;
    // E is the depth B + C + D.
    EXPECT_NEAR(static_cast<double>(m.e - m.b - m.c - m.d), 0, 1e-15);
}

TEST(Moxon, SameWireInAnyUnitAndTheFitsRange) {
    const MoxonDesign mm = designMoxon(28.5L, 3.175L, MoxonUnit::Millimeters);
    for (const auto& [diameter, unit] :
         {std::pair{0.125L, MoxonUnit::Inches}, {0.125L / 12, MoxonUnit::Feet}, {0.003175L, MoxonUnit::Meters}}) {
        const MoxonDesign other = designMoxon(28.5L, diameter, unit);
        EXPECT_NEAR(static_cast<double>(other.a), static_cast<double>(mm.a), 1e-7);
        EXPECT_NEAR(static_cast<double>(other.c), static_cast<double>(mm.c), 1e-7);
    }
    // 1 m is a wavelength at 299.79 MHz: diameters of 1E-6.5, 1E-3 and 0.02 wavelengths.
    EXPECT_EQ(designMoxon(299.7888442L, std::pow(10.0L, -6.5L), MoxonUnit::Meters).warning,
              MoxonWarning::DiameterTooSmall);
    EXPECT_EQ(designMoxon(299.7888442L, 1e-3L, MoxonUnit::Meters).warning, MoxonWarning::None);
    EXPECT_EQ(designMoxon(299.7888442L, 0.02L, MoxonUnit::Meters).warning, MoxonWarning::DiameterTooLarge);
}

TEST(Lpda, WorkedExample) {
    const LpdaDesign d = designLpda({14e6, 30e6, 0.85, 0.068, 0.01, 50});
    ASSERT_EQ(d.status, LpdaStatus::Designed);
    EXPECT_EQ(formatFixed(d.bandwidth, 3), "2.143");
    EXPECT_EQ(formatFixed(d.optimalSpacing, 3), "0.156");
    EXPECT_EQ(formatFixed(d.cota, 3), "1.813");
    EXPECT_EQ(formatFixed(d.bar, 3), "1.414");
    EXPECT_EQ(formatFixed(d.bs, 3), "3.030");
    EXPECT_EQ(d.n, 8);
    ASSERT_EQ(d.lengths.size(), 8u);
    ASSERT_EQ(d.spacings.size(), 7u);
    EXPECT_EQ(formatFixed(d.lengths.front(), 4), "10.7069");
    EXPECT_EQ(formatFixed(d.lengths.back(), 4), "3.4324");
    EXPECT_EQ(formatFixed(d.spacings.front(), 4), "1.4561");
    EXPECT_EQ(formatFixed(d.boom, 4), "6.5955");
    EXPECT_EQ(formatFixed(d.lengthSum, 4), "51.9290");
    EXPECT_EQ(formatFixed(d.stub, 3), "2.677");
    EXPECT_EQ(formatFixed(d.zcn, 3), "430.611");
    EXPECT_EQ(formatFixed(d.zcfeed, 3), "60.798");
}

TEST(Lpda, RefusesWhatGivesNoArray) {
    const struct {
        double f1, fn;
        LpdaStatus status;
    } cases[] = {
        {0, 30e6, LpdaStatus::FrequencyNotPositive},
        {14e6, -1, LpdaStatus::FrequencyNotPositive},
        {kNan, 30e6, LpdaStatus::FrequencyNotPositive},
        {30e6, 1e6, LpdaStatus::ElementCountOutOfRange},  // N = -18
        {14e6, kInf, LpdaStatus::ElementCountOutOfRange},
        {1, 1e300, LpdaStatus::ElementCountOutOfRange},
        {14e6, 14e6, LpdaStatus::Designed},
    };
    for (const auto& c : cases) {
        const LpdaDesign d = designLpda({c.f1, c.fn, 0.85, 0.068, 0.01, 50});
        EXPECT_EQ(d.status, c.status) << c.f1 << " " << c.fn;
        EXPECT_EQ(d.lengths.empty(), d.status != LpdaStatus::Designed);
    }
}

TEST(Hentenna, WorkedExample) {
    const struct {
        double unit;
        const char* texts[4];
    } cases[] = {{1, {"1108.7324", "415.7746", "138.5915", "108.8028"}},  // inches
                 {0.0254, {"28.1618", "10.5607", "3.5202", "2.7636"}}};   // metres
    for (const auto& c : cases) {
        const HentennaDimensions h = hentennaDimensions(14.2, c.unit);
        const double values[] = {h.length, h.height, h.width, h.match};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(formatFixed(values[i], 4), c.texts[i]) << c.unit << " " << i;
    }
}

TEST(Yagi, WorkedExampleWithTheMetreTies) {
    const struct {
        double unit;
        const char* texts[8];
    } cases[] = {
        {1 / 0.3048, {"35.238", "33.923", "31.174", "30.935", "10.670", "12.883", "14.920", "38.473"}},  // feet
        {1, {"10.740", "10.340", "9.502", "9.429", "3.252", "3.927", "4.548", "11.727"}},                // metres
    };
    for (const auto& c : cases) {
        const YagiDimensions y = yagiDimensions(14, c.unit);
        const double values[] = {y.reflector, y.driven, y.director1, y.director2, y.d1, y.d2, y.d3, y.boom};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(formatFixed(values[i], 3), c.texts[i]) << c.unit << " " << i;
    }
}

}  // namespace
}  // namespace tx
