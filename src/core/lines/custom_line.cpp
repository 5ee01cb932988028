#include "core/lines/custom_line.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {

long double customLineSpacing(long double zo, long double diameter) {
    return diameter * std::cosh(kPi * zo / kFreeSpaceImpedance);
}

}  // namespace tx
