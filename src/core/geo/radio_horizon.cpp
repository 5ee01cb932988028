#include "core/geo/radio_horizon.h"

#include <cmath>

namespace tx {

RadioHorizon radioHorizon(double heightMetres, double distanceFactor) {
    const long double root = std::sqrt(static_cast<long double>(heightMetres));
    return {root * 3.57L * distanceFactor, root * 4.12L * distanceFactor};
}

}  // namespace tx
