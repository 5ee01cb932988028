// Snapping capacitances to the standard list, with the E24 list the program ships.
#include "core/filters/standard_values.h"
#include "core/e24_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tx {
namespace {

TEST(StandardValues, IntervalRuleChoosesTheNearerNeighbour) {
    const auto e24 = test::e24Values();
    struct Case {
        long double v, expected;
    } cases[] = {
        {47, 47},       // an entry is returned unchanged
        {106, 110},     // nearer to the upper neighbour
        {104, 100},     // nearer to the lower one
        {140, 130},     // exactly halfway between 130 and 150: the lower one
        {0.4L, 1},      // below the list: its first entry
        {9100, 9100},   // the last entry
        {20000, 9100},  // above the list: its last entry
    };
    for (const Case& c : cases) EXPECT_EQ(nearestInList(c.v, e24), c.expected) << static_cast<double>(c.v);
    EXPECT_EQ(nearestInList(5, {}), 5);
    EXPECT_EQ(nearestInList(5, {22}), 22);
    EXPECT_TRUE(std::isnan(nearestInList(NAN, e24)));
}

TEST(StandardValues, PassiveFiltersReadTheListInPicofarads) {
    const auto e24 = test::e24Values();
    EXPECT_NEAR(static_cast<double>(NearestStandardValue(47e-12L, e24)), 47e-12, 1e-24);
    EXPECT_NEAR(static_cast<double>(NearestStandardValue(106e-12L, e24)), 110e-12, 1e-24);
    EXPECT_NEAR(static_cast<double>(NearestStandardValue(140.511e-12L, e24)), 150e-12, 1e-24);
    EXPECT_NEAR(static_cast<double>(NearestStandardValue(0, e24)), 1e-12, 1e-24);
}

TEST(StandardValues, ActiveFiltersPickTheDecadeFromTheValue) {
    const auto e24 = test::e24Values();
    struct Case {
        double farads, expected;
    } cases[] = {
        {47e-12, 47e-12},  {9.5e-9, 9.1e-9},  // nanofarad decade: 9.5 lies between 9.1 and 10
        {4.6e-9, 4.7e-9},                     // still the picofarad decade (4600 pF)
        {10e-6, 10e-6},                       // microfarad decade
        {0.02, 0.02},                         // beyond 9.1 mF: millifarads, 20
        {0.96e-12, 1e-12}, {0.3e-12, 1e-12},  // below 1 pF: up to the picofarad decade's first value
    };
    for (const Case& c : cases)
        EXPECT_NEAR(NearestStandardCapacitor(c.farads, e24), c.expected, c.expected * 1e-12) << c.farads;
}

}  // namespace
}  // namespace tx
