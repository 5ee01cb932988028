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
    const double z0 = kLowPassImpedance;
    const long double zw = static_cast<long double>(z0) * d.omega;
    // C1 := g1 / (Z0 w), L1 := Z0 g2 / w, ... alternating, each rounded to a double.
    for (size_t i = 0; i < d.g.size(); ++i) {
        const long double value = i % 2 == 0 ? d.g[i] / zw : z0 * static_cast<long double>(d.g[i]) / d.omega;
        d.circuit.elements[i].value = static_cast<double>(value);
    }
    d.circuit.frequency = d.f;
    return true;
}

}  // namespace tx
