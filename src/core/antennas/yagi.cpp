#include "core/antennas/yagi.h"

namespace tx {

// Double precision: the published metre example sits on exact decimal ties (150.367 / 14 =
// 10.7405) and prints 10.740 only from the double quotient.
YagiDimensions yagiDimensions(double f, double unit) {
    const auto scaled = [&](double constant) { return constant / f * unit; };
    YagiDimensions y{scaled(150.367), scaled(144.756), scaled(133.026), scaled(132.005),
                     scaled(45.53),   scaled(54.9733), scaled(63.6677), 0};
    y.boom = y.d1 + y.d2 + y.d3;
    return y;
}

}  // namespace tx
