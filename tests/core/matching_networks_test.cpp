// The pi, split-capacitor and three-element networks, checked through the texts the
// calculators print, with their range rules and the split capacitor's equal-impedance case.
#include "core/networks/pi_network.h"
#include "core/networks/split_cap_network.h"
#include "core/networks/three_element_network.h"
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tx {
namespace {

// The six values in the calculators' output order: C1, C2, L, XC1, XC2, XL ("%.2f").
std::vector<std::string> printed(const MatchingNetwork& n) {
    std::vector<std::string> texts;
    for (long double v : {n.c1, n.c2, n.l, n.xc1, n.xc2, n.xl}) texts.push_back(formatFloat("%.2f", v));
    return texts;
}

using Texts = std::vector<std::string>;

TEST(MatchingNetworks, ComputeTheWorkedExamplesAndTheirDegenerateCases) {
    struct Case {
        const char* what;
        MatchingNetwork network;
        Texts expected;
    };
    const Case cases[] = {
        {"pi", computePiNetwork(200, 50, 7, 30), {"619.01", "1173.72", "1.19", "36.73", "19.37", "52.38"}},
        {"split", computeSplitCapNetwork(50, 200, 7, 10), {"2262.19", "2239.28", "0.45", "10.05", "10.15", "20.00"}},
        {"three element",
         computeThreeElementNetwork(50, 200, 7, 5),
         {"90.95", "196.90", "7.65", "250.00", "115.47", "336.60"}},
        // R1 > R2 takes the root of a negative number; XC1 and C1 stay finite.
        {"three element R1 > R2",
         computeThreeElementNetwork(200, 50, 7, 5),
         {"22.74", "NAN", "NAN", "1000.00", "NAN", "NAN"}},
        // R1 = R2 divides by zero: XC2 infinite, so C2 is 0 and XL is XC1 alone.
        {"three element R1 = R2",
         computeThreeElementNetwork(50, 50, 7, 5),
         {"90.95", "0.00", "5.68", "250.00", "INF", "250.00"}},
        // Below about 7.04 dB the attenuation is still computed.
        {"pi 5 dB", computePiNetwork(200, 50, 7, 5), {"218.05", "187.37", "2.26", "104.27", "121.35", "99.60"}},
    };
    for (const Case& c : cases) EXPECT_EQ(printed(c.network), c.expected) << c.what;
}

TEST(MatchingNetworks, PiWithEqualImpedancesHasEqualBranches) {
    // Both loaded Qs equal A^(1/4), so the two shunt capacitors match.
    const MatchingNetwork n = computePiNetwork(50, 50, 7, 30);
    const long double a = std::pow(10.0L, 3.0L) * 16 / 81;
    EXPECT_NEAR(static_cast<double>(50 / n.xc1), std::pow(static_cast<double>(a), 0.25), 1e-12);
    EXPECT_EQ(n.xc1, n.xc2);
}

TEST(MatchingNetworks, RangeRulesLetEqualityPass) {
    struct Case {
        const char* what;
        bool valid, expected;
    };
    const Case cases[] = {
        {"pi R1 > R2", piNetworkOrderValid(200, 50), true},
        {"pi R1 = R2", piNetworkOrderValid(50, 50), true},
        {"pi R1 < R2", piNetworkOrderValid(50, 200), false},
        {"split R1 < R2", splitCapOrderValid(50, 200), true},
        {"split R1 = R2", splitCapOrderValid(50, 50), true},
        {"split R1 > R2", splitCapOrderValid(200, 50), false},
        {"split Q = Qmin", splitCapQValid(50, 200, std::sqrt(3.0)), true},
        {"split Q below", splitCapQValid(50, 200, 1.7), false},
        {"split Q above", splitCapQValid(50, 200, 2), true},
        {"split equal R, Q 0", splitCapQValid(75, 75, 0), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.valid, c.expected) << c.what;
    EXPECT_EQ(splitCapMinimumQ(50, 200), std::sqrt(3.0));
}

TEST(MatchingNetworks, SplitCapacitorWithEqualImpedancesHasNoTopCapacitorForAnyQ) {
    // The formula as written leaves XC1 at about +-1e-15 ohms for many Q; the network has no
    // top capacitor at all, so XC1 is exactly +0 and C1 prints "INF".
    for (double r : {0.001, 50.0, 75.0, 600.0, 1e6}) {
        for (int i = 0; i <= 10000; ++i) {
            const double q = i * 0.01;
            const MatchingNetwork n = computeSplitCapNetwork(r, r, 7, q);
            ASSERT_EQ(n.xc1, 0) << r << " ohms, Q " << q;
            ASSERT_FALSE(std::signbit(n.xc1)) << r << " ohms, Q " << q;
            ASSERT_EQ(formatFloat("%.2f", n.c1), "INF") << r << " ohms, Q " << q;
        }
    }
    // Unequal impedances keep the formula: a small XC1 there is real.
    const MatchingNetwork near = computeSplitCapNetwork(50, 50.5, 7, 10);
    EXPECT_GT(near.xc1, 0);
    EXPECT_TRUE(std::isfinite(near.c1));
}

}  // namespace
}  // namespace tx
