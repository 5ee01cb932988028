#include "core/filters/lowpass_design.h"

#include "core/numbers/constants.h"
#include "core/numbers/numbers.h"

namespace tx {

std::array<double, 5> lowPassCoefficients(LowPassType type, int rippleIndex) {
    static constexpr std::array<double, 5> kChebyshev[] = {
        {0.7563, 1.305, 1.577, 1.305, 0.7563},  // 0.01 dB ripple
        {0.9747, 1.372, 1.805, 1.372, 0.9747},  // 0.044 dB
        {1.339, 1.337, 2.166, 1.337, 1.339},    // 0.2 dB
    };
    switch (type) {
        case LowPassType::Butterworth:
            return {0.618, 1.618, 2.0, 1.618, 0.618};
        case LowPassType::Bessel:
            return {0.1743, 0.5072, 0.804, 1.111, 2.2582};
        case LowPassType::Chebyshev:
            break;
    }
    return kChebyshev[rippleIndex];
}

void setLowPassFrequency(LowPassDesign& design, long double megahertz) {
    design.f = static_cast<double>(megahertz * 1000000);
    design.omega = static_cast<double>(design.f * 2 * kPi);
}

std::string lowPassDescription(LowPassType type, double f) {
    static constexpr const char* kNames[] = {"Chebyshev", "Buterworth", "Bessel"};
    return std::string("5th Order ") + kNames[static_cast<int>(type)] + " Lowpass Filter for " +
           formatGeneral(f / 1000000) + " MHz";
}

bool designLowPass(LowPassDesign& d) {
    if (d.f <= 0) return false;
    const long double zw = static_cast<long double>(d.z0) * d.omega;
    d.c1 = static_cast<double>(d.g[0] / zw);
    d.l1 = static_cast<double>(d.z0 * static_cast<long double>(d.g[1]) / d.omega);
    d.c2 = static_cast<double>(d.g[2] / zw);
    d.l2 = static_cast<double>(d.z0 * static_cast<long double>(d.g[3]) / d.omega);
    d.c3 = static_cast<double>(d.g[4] / zw);
    return true;
}

}  // namespace tx
