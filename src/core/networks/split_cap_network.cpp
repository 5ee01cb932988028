#include "core/networks/split_cap_network.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {

bool splitCapOrderValid(double r1, double r2) { return !(r1 > r2); }

double splitCapMinimumQ(double r1, double r2) { return std::sqrt(r2 / r1 - 1); }

bool splitCapQValid(double r1, double r2, double q) { return !(q < splitCapMinimumQ(r1, r2)); }

MatchingNetwork computeSplitCapNetwork(double r1, double r2, double frequencyMHz, double q) {
    const double f = frequencyMHz * 1000000;
    const double omega = static_cast<double>(kTwoPi * f);
    const double xl = r2 / q;
    const double c = q * q + 1;
    const double q2 = std::sqrt(r1 * c / r2 - 1);
    const double xc2 = r1 / q2;
    // For R1 = R2 the bracket is zero in exact arithmetic but rounds to about 1e-16 (of
    // either sign) for most Q; the exact zero keeps C1 at "INF" instead of a huge number.
    const double xc1 = r1 == r2 ? 0.0 : (r2 * q / c) * (1 - r1 / (q * xc2));
    return matchingNetworkFromReactances(omega, xl, xc1, xc2);
}

}  // namespace tx
