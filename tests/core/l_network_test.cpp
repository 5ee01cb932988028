// The L-network formulas, checked through the result texts the calculators print.
#include "core/networks/l_network.h"
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace tx {
namespace {

struct LNetworkCase {
    LNetworkTopology topology;
    double r1, r2, mhz;
    const char *c1, *l, *xc1, *xl;  // "%.2f" texts
};

TEST(LNetwork, ComputesTheFourValues) {
    using T = LNetworkTopology;
    const LNetworkCase cases[] = {
        {T::LowPass, 50, 200, 7, "196.90", "1.97", "115.47", "86.60"},
        {T::HighPass, 50, 200, 7, "262.54", "2.63", "86.60", "115.47"},
        {T::InvertedLowPass, 200, 50, 7, "196.90", "1.97", "115.47", "86.60"},
        // Equal impedances give the degenerate network.
        {T::LowPass, 50, 50, 7, "0.00", "0.00", "INF", "0.00"},
        {T::InvertedLowPass, 50, 50, 7, "0.00", "0.00", "INF", "0.00"},
        {T::HighPass, 50, 50, 7, "INF", "INF", "0.00", "INF"},
        // A frequency of 0 leaves the reactances finite.
        {T::LowPass, 50, 200, 0, "INF", "INF", "115.47", "86.60"},
        // A negative R1 passes the order check and yields not-a-number everywhere.
        {T::LowPass, -50, 200, 7, "NAN", "NAN", "NAN", "NAN"},
    };
    for (const auto& c : cases) {
        const LNetworkResult r = computeLNetwork(c.topology, c.r1, c.r2, c.mhz);
        const std::string where = std::to_string(c.r1) + "/" + std::to_string(c.r2) + "@" + std::to_string(c.mhz);
        EXPECT_EQ(formatFloat("%.2f", r.c1), c.c1) << where;
        EXPECT_EQ(formatFloat("%.2f", r.l), c.l) << where;
        EXPECT_EQ(formatFloat("%.2f", r.xc1), c.xc1) << where;
        EXPECT_EQ(formatFloat("%.2f", r.xl), c.xl) << where;
    }
}

TEST(LNetwork, AcceptsOnlyItsImpedanceOrder) {
    EXPECT_TRUE(lNetworkOrderValid(LNetworkTopology::LowPass, 50, 75));
    EXPECT_TRUE(lNetworkOrderValid(LNetworkTopology::LowPass, 50, 50));
    EXPECT_FALSE(lNetworkOrderValid(LNetworkTopology::LowPass, 75, 50));
    EXPECT_FALSE(lNetworkOrderValid(LNetworkTopology::HighPass, 75, 50));
    EXPECT_TRUE(lNetworkOrderValid(LNetworkTopology::InvertedLowPass, 75, 50));
    EXPECT_FALSE(lNetworkOrderValid(LNetworkTopology::InvertedLowPass, 50, 75));
}

}  // namespace
}  // namespace tx
