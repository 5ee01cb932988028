#include "core/numbers/nice_scale.h"

#include <cmath>
#include <initializer_list>

namespace tx {

double niceStep(double span, int maxSteps) {
    if (!(span > 0) || !std::isfinite(span) || maxSteps < 1) return 0;
    const double rough = span / maxSteps;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double mantissa : {1.0, 2.0, 5.0, 10.0}) {
        // A relative allowance, so that a span of exactly n steps is not pushed to the next
        // step by the rounding of the division and the power.
        if (mantissa * decade >= rough * (1 - 1e-12)) return mantissa * decade;
    }
    return 10 * decade;
}

double decadeFloor(double x) {
    if (!(x > 0) || !std::isfinite(x)) return x;
    const double decade = std::pow(10.0, std::floor(std::log10(x)));
    // log10 of an exact power of ten may round below the whole number.
    return decade * 10 <= x ? decade * 10 : decade;
}

}  // namespace tx
