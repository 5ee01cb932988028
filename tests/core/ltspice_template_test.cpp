// Filling the LTspice templates: value texts, replacement order and untouched tokens.
#include "core/filters/ltspice_template.h"
#include "core/numbers/format_settings.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

TEST(LtspiceTemplate, ValueTexts) {
    EXPECT_EQ(spiceInteger(50), "50");
    EXPECT_EQ(spiceInteger(14000000.0L / 2), "7000000");
    EXPECT_EQ(spiceInteger(75.9L), "75");
    EXPECT_EQ(spiceCapacitance(140.511e-12L), "140.5p");
    EXPECT_EQ(spiceInductance(0.9197e-6L), "0.92u");
    EXPECT_EQ(spiceActiveResistance(999.9), "999");
    EXPECT_EQ(spiceActiveResistance(1500), "1.5K");
    EXPECT_EQ(spiceActiveCapacitance(47e-12), "47.00p");
    EXPECT_EQ(spiceActiveCapacitance(10e-9), "10.00n");
    EXPECT_EQ(spiceActiveCapacitance(1e-6), "1.00u");
}

TEST(LtspiceTemplate, ValueTextsUseTheRegionalSeparator) {
    const FormatSettings previous = formatSettings();
    FormatSettings comma = previous;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    EXPECT_EQ(spiceCapacitance(140.511e-12L), "140,5p");
    EXPECT_EQ(spiceMegahertz(11.5e6L), "11,50E6");
    setFormatSettings(previous);
}

TEST(LtspiceTemplate, FillsEveryOccurrenceAndLeavesOtherTokens) {
    const std::string filled = fillTemplate("%A% x %A% %B% %a% %C%", {{"%A%", "1"}, {"%B%", "%A%"}});
    // %B% is replaced after %A%, so the %A% it brings stays; matching is case-sensitive.
    EXPECT_EQ(filled, "1 x 1 %A% %a% %C%");
}

TEST(LtspiceTemplate, LowPassExport) {
    LowPassExport v;
    v.frequency = 14e6;
    v.c1 = 140.511e-12;
    v.c2 = 454.73e-12;
    v.c3 = 140.511e-12;
    v.l1 = v.l2 = 0.9197e-6;
    v.description = "5th Order Buterworth Lowpass Filter for 14 MHz";
    const std::string text =
        fillTemplate("%IMP% %START% %C1% %C2% %C3% [%C4%][%C5%] %L1% %L2% %NAME% %STOP% %L3%", lowPassReplacements(v));
    EXPECT_EQ(
        text,
        "50 7000000 140.5p 454.7p 140.5p [][] 0.92u 0.92u 5th Order Buterworth Lowpass Filter for 14 MHz %STOP% %L3%");
}

TEST(LtspiceTemplate, EllipticExport) {
    EllipticExport v;
    v.frequency = 14e6;
    v.impedance = 75;
    v.c[3] = 36.67e-12L;
    v.l[1] = 0.6662e-6L;
    v.description = "elliptic";
    EXPECT_EQ(fillTemplate("%IMP% %START% %C1% %C4% %C5% %L2% %NAME% %STOP%", ellipticReplacements(v)),
              "75 7000000 0.0p 36.7p 0.0p 0.67u elliptic %STOP%");
}

TEST(LtspiceTemplate, BandPassSweepLimits) {
    BandPassExport v;
    v.centre = 14e6;
    v.bandwidth = 1e6;
    v.impedance = 50;
    v.l[4] = 4.918e-6L;
    const auto r = bandPassReplacements(v);
    EXPECT_EQ(fillTemplate("%START% %STOP% %IMP% %L5%", r), "11.50E6 16.50E6 50 4.92u");
    v.centre = 1e6;  // the start would be negative
    EXPECT_EQ(fillTemplate("%START% %STOP%", bandPassReplacements(v)), "0.00E6 3.50E6");
}

TEST(LtspiceTemplate, ActiveFilterExport) {
    ActiveFilterExport v{47e-12, 10e-9, 1e-6, 2.2e-9, 999.9, 1500, 0, 10000, 220, 4700};
    EXPECT_EQ(fillTemplate("%C11% %C12% %C21% %C22% %R11% %R12% %R13% %R21% %R22% %R23%", activeFilterReplacements(v)),
              "47.00p 10.00n 1.00u 2.20n 999 1.5K 0 10.0K 220 4.7K");
}

}  // namespace
}  // namespace tx
