#include "core/networks/three_element_network.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {

MatchingNetwork computeThreeElementNetwork(double r1, double r2, double frequencyMHz, double q) {
    const double f = frequencyMHz * 1000000;
    const double omega = static_cast<double>(kTwoPi * f);
    const double xc1 = q * r1;
    const double xc2 = std::sqrt(r1 / (r2 - r1)) * r2;
    const double xl = r1 * r2 / xc2 + xc1;  // the L section's reactance plus the series C1 it cancels
    return matchingNetworkFromReactances(omega, xl, xc1, xc2);
}

}  // namespace tx
