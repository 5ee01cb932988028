#include "core/antennas/mobile_whip.h"

#include <cmath>

namespace tx {
namespace {
constexpr double kTwoPi = 6.283185307179586;
}

double quarterWaveFeet(double frequency) { return 234 / frequency; }

LoadingCoil loadingCoil(const MobileWhipInputs& in) {
    const double f = in.frequency, h = in.height;
    LoadingCoil coil;
    const double shortening = f * h / 234;
    // A thin monopole is an open line of average impedance 60 (ln(h / a) - 1): the natural
    // logarithm, with h / a = 24 h / d for h in feet and d in inches.
    coil.capacitance = 17 * h / ((std::log(24 * h / in.radiatorDiameter) - 1) * (1 - shortening * shortening));
    // 380 (h / lambda)^2, h in feet and f in MHz: within 4 % of the short monopole's
    // 40 pi^2 (h / lambda)^2 over ground.
    const double electricalHeight = 12 * h * f;
    coil.radiationResistance = 0.00000273 * (electricalHeight * electricalHeight);
    coil.reactance = 1000000 / (kTwoPi * f * coil.capacitance);
    coil.inductance = coil.reactance / (kTwoPi * f);
    // Single-layer coil, L = r^2 N^2 / (9 r + 10 l) with r and l in inches, solved for N.
    const double r = in.coilDiameter / 2;
    coil.turns = std::sqrt(coil.inductance * (9 * r + 10 * in.coilLength)) / r;
    return coil;
}

}  // namespace tx
