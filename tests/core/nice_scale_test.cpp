// Round axis steps and decade bounds for the response charts.
#include "core/numbers/nice_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tx {
namespace {

TEST(NiceStep, IsOneTwoOrFiveTimesAPowerOfTenWithinTheStepCount) {
    struct Case {
        double span;
        int maxSteps;
        double step;
    };
    const Case cases[] = {
        {198.18, 6, 50},                 // the active low pass: 0.16 ... -198 dB
        {358.2, 6, 100},                 // -79.9 ... -438 dB
        {10, 5, 2},                      // exactly five steps stay five, not the next step up
        {10, 4, 5},      {100, 10, 10},  // an exact power of ten
        {29, 6, 5},                      // the passive filters' 1 ... 30 MHz
        {0.35, 6, 0.1},  {3e-9, 6, 5e-10}, {1e300, 3, 5e299},
    };
    for (const Case& c : cases) {
        const double step = niceStep(c.span, c.maxSteps);
        EXPECT_DOUBLE_EQ(step, c.step) << c.span << " / " << c.maxSteps;
        EXPECT_LE(c.span / step, c.maxSteps * (1 + 1e-9)) << c.span;
    }
}

TEST(NiceStep, NoStepForADegenerateSpan) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double span : {0.0, -1.0, inf, std::nan("")}) EXPECT_EQ(niceStep(span, 6), 0) << span;
    EXPECT_EQ(niceStep(10, 0), 0);
}

TEST(DecadeFloor, ThePowerOfTenAtOrBelow) {
    EXPECT_DOUBLE_EQ(decadeFloor(0.0616542), 0.01);
    EXPECT_DOUBLE_EQ(decadeFloor(10), 10);
    EXPECT_DOUBLE_EQ(decadeFloor(1000), 1000);
    EXPECT_DOUBLE_EQ(decadeFloor(999.9), 100);
    EXPECT_DOUBLE_EQ(decadeFloor(1e-300), 1e-300);
    EXPECT_EQ(decadeFloor(0), 0);
    EXPECT_EQ(decadeFloor(-5), -5);
}

}  // namespace
}  // namespace tx
