#include "core/lines/line_impedance.h"

#include "core/lines/line_choices.h"
#include "core/numbers/constants.h"

#include <cmath>

namespace tx {

LineImpedance coaxLineImpedance(long double d, long double D, double vf) {
    const long double e = 1 / (static_cast<long double>(vf) * vf);
    const long double zo = (138 / std::sqrt(e)) * std::log10(D / d);
    return {zo, vf, e};
}

LineImpedance parallelLineImpedance(long double d, long double S, double vf) {
    // Exact for two round wires; 276 log10(2S / d) is only its limit for S >> d, 14 % high
    // at S / d = 1.5, where tubing matching sections are built.
    const long double zo = kFreeSpaceImpedance / kPi * std::acosh(S / d);
    return {zo, vf, vf};
}

LineImpedance shieldedPairImpedance(long double d, long double D, long double s) {
    const long double sigma = s / D;
    const long double q = sigma * sigma;
    const long double v = s / d;
    // The absolute value keeps the logarithm defined when the spacing exceeds the shield.
    const long double a = std::fabs(((1 - q) / (1 + q)) * 2 * v);
    const long double vf = kShieldedPairVelocityFactor;
    const long double e = 1 / (vf * vf);
    return {276 * std::log10(a) / std::sqrt(e), vf, e};
}

LineImpedance microstripImpedance(long double h, long double w, double er, double vf) {
    const long double z1 = 377 * h / (std::sqrt(static_cast<long double>(er)) * w);
    const long double p = std::pow(w / h, -0.836L);
    const long double e = std::pow(static_cast<long double>(er), -0.0724L) * 1.735L;
    return {z1 / (1 + p * e), vf, er};
}

}  // namespace tx
