#include "core/lines/line_matching.h"

#include <cmath>

namespace tx {
namespace {

constexpr long double kDegreesPerRadian = 57.29577951308232;

// The radicand's denominator of tan theta2, r (n - 1/n)^2 - (r - 1)^2 - x^2 in Z0 units:
// negative exactly when the load's SWR on Z0 exceeds n^2.
long double sectionDenominator(long double rl, long double xl, long double z0, long double z1) {
    const long double n = z1 / z0, r = rl / z0, x = xl / z0;
    return r * (n - 1 / n) * (n - 1 / n) - (r - 1) * (r - 1) - x * x;
}

}  // namespace

bool matchingSectionAdmissible(long double rl, long double xl, long double z0, long double z1) {
    const long double rho = rl / z0 >= 1 ? rl / z0 : z0 / rl;
    return !(z1 < std::sqrt(rho) * z0) && !(sectionDenominator(rl, xl, z0, z1) < 0);
}

LineMatchingSection computeMatchingSection(long double rl, long double xl, long double z0, long double frequencyMHz,
                                           long double z1, double vf) {
    const long double n = z1 / z0, r = rl / z0, x = xl / z0;
    const long double a = (r - 1) * (r - 1);
    const long double tan2 = std::sqrt((x * x + a) / sectionDenominator(rl, xl, z0, z1));
    const long double tan1 = (tan2 * (n - r / n) + x) / (r + x * n * tan2 - 1);
    // A distance from the load cannot be negative: the same point half a wave further on.
    long double theta1 = std::atan(tan1) * kDegreesPerRadian;
    if (theta1 < 0) theta1 += 180;
    const long double theta2 = std::atan(tan2) * kDegreesPerRadian;
    const long double wavelengthFeet = 984 * vf / frequencyMHz;
    return {theta1, theta2, theta1 * wavelengthFeet / 360, theta2 * wavelengthFeet / 360};
}

}  // namespace tx
