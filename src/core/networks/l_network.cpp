#include "core/networks/l_network.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {

bool lNetworkOrderValid(LNetworkTopology topology, double r1, double r2) {
    return topology == LNetworkTopology::InvertedLowPass ? !(r2 > r1) : !(r1 > r2);
}

LNetworkResult computeLNetwork(LNetworkTopology topology, double r1, double r2, double frequencyMHz) {
    const double f = frequencyMHz * 1000000;
    LNetworkResult r;
    switch (topology) {
        case LNetworkTopology::LowPass: {
            const double q = std::sqrt(r2 / r1 - 1);  // loaded Q; shunt C1 across the larger R2
            r.xl = q * r1;
            r.xc1 = r2 / q;
            break;
        }
        case LNetworkTopology::HighPass:
            r.xl = r2 * std::sqrt(r1 / (r2 - r1));
            r.xc1 = r1 * r2 / r.xl;
            break;
        case LNetworkTopology::InvertedLowPass:
            r.xl = std::sqrt(r1 * r2 - r2 * r2);
            r.xc1 = r1 * r2 / r.xl;
            break;
    }
    const double omega = static_cast<double>(kTwoPi * f);
    r.l = r.xl / omega * 1000000;
    r.c1 = 1 / (omega * r.xc1) * 1000000000000;
    return r;
}

}  // namespace tx
