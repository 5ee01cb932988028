#include "core/lines/custom_line.h"

#include <cmath>

namespace tx {

long double customLineSpacing(long double zo, long double diameter) { return std::pow(10.0L, zo / 276) * diameter / 2; }

}  // namespace tx
