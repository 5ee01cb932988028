#include "core/networks/pi_network.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {

bool piNetworkOrderValid(long double r1, long double r2) { return !(r1 < r2); }

MatchingNetwork computePiNetwork(long double r1, long double r2, long double frequencyMHz, long double attenuationDb) {
    const long double f = frequencyMHz * 1000000;
    const long double omega = kTwoPi * f;
    const long double a = std::pow(10.0L, attenuationDb / 10) * 0.1975308641975308642L;  // 16/81
    const long double s = r1 + r2;
    const long double r = (std::sqrt((a - 1) * 4 * r1 * r2 + s * s) - s) / ((a - 1) * 2);  // virtual resistance
    const long double q1 = std::sqrt(r1 / r - 1);
    const long double q2 = std::sqrt(r2 / r - 1);
    return matchingNetworkFromReactances(omega, (q1 + q2) * r, r1 / q1, r2 / q2);
}

}  // namespace tx
