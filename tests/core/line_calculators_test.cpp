// The line calculators' formulas through the texts they print: impedance from dimensions,
// custom open-wire spacing, the matching section and its admissibility, SWR.
#include "core/lines/custom_line.h"
#include "core/lines/line_choices.h"
#include "core/lines/line_impedance.h"
#include "core/lines/line_matching.h"
#include "core/lines/swr.h"
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tx {
namespace {

std::vector<std::string> printed(const LineImpedance& z) {
    return {formatFloat("%.2f", z.zo), formatFloat("%.2f", z.vf), formatFloat("%.2f", z.e)};
}

using Texts = std::vector<std::string>;

TEST(LineImpedance, ComputesTheFourLines) {
    struct Case {
        const char* what;
        LineImpedance z;
        Texts expected;
    };
    const Case cases[] = {
        {"coax, foam", coaxLineImpedance(1, 3.5, kCoaxDielectrics[0].value), {"60.07", "0.80", "1.56"}},
        {"coax, equal diameters", coaxLineImpedance(2, 2, 0.66), {"0.00", "0.66", "2.30"}},
        {"open wire", parallelLineImpedance(1, 6, 1.0), {"297.14", "1.00", "1.00"}},
        {"open wire, vf left at 0.7", parallelLineImpedance(1, 6, 0.7), {"297.14", "0.70", "0.70"}},
        {"open wire, wires touching", parallelLineImpedance(1, 1, 1.0), {"0.00", "1.00", "1.00"}},
        {"open wire, wires overlapping", parallelLineImpedance(1, 0.9L, 1.0), {"NAN", "1.00", "1.00"}},
        {"shielded", shieldedPairImpedance(1, 10, 4), {"168.45", "0.80", "1.56"}},
        // A spacing beyond the shield makes 1 - q negative; the absolute value keeps the log.
        {"shielded, spacing beyond shield", shieldedPairImpedance(1, 4, 6), {"146.66", "0.80", "1.56"}},
        {"microstrip, teflon glass",
         microstripImpedance(1.6, 4.4, kTeflonGlassPermittivity, 1.0),
         {"51.09", "1.00", "2.50"}},
        {"microstrip, glass epoxy",
         microstripImpedance(1.6, 4.4, kGlassEpoxyPermittivity, 1.0),
         {"37.59", "1.00", "4.80"}},
        {"coax, zero inner diameter", coaxLineImpedance(0, 3.5, 0.8), {"INF", "0.80", "1.56"}},
        {"open wire, negative spacing", parallelLineImpedance(1, -6, 1.0), {"NAN", "1.00", "1.00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(printed(c.z), c.expected) << c.what;
}

TEST(CustomLine, SpacingForTheRequiredImpedance) {
    struct Case {
        double zo, diameter;
        const char* spacing;
    };
    const Case cases[] = {
        {300, kCustomLineConductors[4].value, "0.49"},  // No. 12 wire
        {450, kCustomLineConductors[4].value, "1.71"},
        {300, kCustomLineConductors[0].value, "1.54"},  // 1/4-inch tubing
        {100, kCustomLineConductors[1].value, "0.68"},  // 1/2-inch tubing: "0.58" from the log form
        {75, kCustomLineConductors[2].value, "0.90"},   // 3/4-inch tubing: "0.70", inside the tube
        {0, 0.25, "0.25"},                              // the wires touch
    };
    for (const Case& c : cases) EXPECT_EQ(formatFloat("%.2f", customLineSpacing(c.zo, c.diameter)), c.spacing) << c.zo;
    EXPECT_EQ(customLineSpacing(0, 0.25), 0.25L);
}

TEST(LineMatching, DesignsTheWorkedSections) {
    const double vf = kMatchingLineTypes[1].value;  // regular polyethylene
    struct Case {
        double rl, xl;
        Texts expected;  // L1, L2 ("%.3f"), theta1, theta2 ("%.2f")
    };
    const Case cases[] = {
        {100, 0, {"1.928", "7.480", "14.96", "58.05"}},
        // A load below Z0: the principal value -75.04 degrees, half a wave on.
        {25, 0, {"13.525", "7.480", "104.96", "58.05"}},
    };
    for (const Case& c : cases) {
        const LineMatchingSection s = computeMatchingSection(c.rl, c.xl, 50, 14, 75, vf);
        const Texts texts{formatFloat("%.3f", s.l1Feet), formatFloat("%.3f", s.l2Feet),
                          formatFloat("%.2f", s.theta1Deg), formatFloat("%.2f", s.theta2Deg)};
        EXPECT_EQ(texts, c.expected) << c.rl << " + j" << c.xl;
    }
    // Before any line type the velocity factor is 0: degrees computed, no length.
    const LineMatchingSection s = computeMatchingSection(100, 0, 50, 14, 75, 0);
    EXPECT_EQ(formatFloat("%.3f", s.l1Feet), "0.000");
    EXPECT_EQ(formatFloat("%.2f", s.theta2Deg), "58.05");
}

TEST(LineMatching, AdmitsSectionsFromTheMismatchRatioAndTheLoadsSwr) {
    struct Case {
        double rl, xl, z0, z1;
        bool admitted;
    };
    const Case cases[] = {
        {100, 0, 50, 60, false},                  // 60 < sqrt(2) * 50
        {100, 0, 50, 75, true},                   //
        {25, 0, 50, 70, false},                   // the ratio is taken >= 1 either way
        {25, 0, 50, 71, true},                    //
        {100, 0, 50, std::sqrt(2.0) * 50, true},  // equality passes
        {50, 0, 50, 50, true},                    // RL = Z0: any Z1 >= Z0
        {50, 0, 50, 49.9, false},
        {30, 40, 50, 75, false},  // SWR 3 on 50 ohms, above (75 / 50)^2 = 2.25
        {30, 40, 50, 90, true},   // (90 / 50)^2 = 3.24
        {30, -40, 50, 75, false},
        {100, 50, 50, 75, false},
        {50, 10, 50, 50, false},  // a section of the line's own impedance does nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchingSectionAdmissible(c.rl, c.xl, c.z0, c.z1), c.admitted)
            << c.rl << " + j" << c.xl << " " << c.z0 << " " << c.z1;
}

TEST(Swr, FromEachPairOfMeasurements) {
    using M = SwrMeasurement;
    struct Case {
        M type;
        double first, second;
        const char* swr;
    };
    const Case cases[] = {
        {M::Ratio, 30, 20, "1.50"},    {M::Ratio, 20, 30, "1.50"},  // either order
        {M::Ratio, 2, 2, "1.00"},      {M::Ratio, 50, 50, "1.00"},   {M::Ratio, 50, 200, "4.00"},
        {M::Powers, 100, 10, "1.92"},  {M::Powers, 100, 100, "INF"},  // reverse = forward
        {M::Powers, 10, 100, "-1.92"},                                // reverse above forward
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatFloat("%.2f", standingWaveRatio(c.type, c.first, c.second)), c.swr)
            << c.first << "/" << c.second;
}

}  // namespace
}  // namespace tx
