#include "core/lines/swr.h"

#include <cmath>

namespace tx {

long double standingWaveRatio(SwrMeasurement measurement, long double first, long double second) {
    if (measurement == SwrMeasurement::Powers) {
        const long double rho = std::sqrt(second / first);
        return (1 + rho) / (1 - rho);
    }
    return first > second ? first / second : second / first;
}

}  // namespace tx
