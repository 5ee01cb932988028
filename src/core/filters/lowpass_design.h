#pragma once
// Fifth-order LC low-pass filter for a 50-ohm system from a normalised prototype. Ladder
// from the source: shunt C1, series L1, shunt C2, series L2, shunt C3. Double precision.
#include "core/filters/filter_circuit.h"

#include <array>
#include <string>

namespace tx {

enum class LowPassType { Chebyshev, Butterworth, Bessel };

// Prototype coefficients g1 ... g5; the ripple (0: 0.01 dB, 1: 0.044 dB, 2: 0.2 dB)
// matters only for Chebyshev.
std::array<double, 5> lowPassCoefficients(LowPassType type, int rippleIndex);

inline constexpr double kLowPassImpedance = 50.0;  // ohms

struct LowPassDesign {
    double f = 0;      // frequency last entered, Hz; 0 until one is entered
    double omega = 0;  // rad/s
    std::array<double, 5> g{};
    // C1, L1, C2, L2, C3 (each a double), the frequency of the last design and the
    // description of the filter.
    FilterCircuit circuit = lowPassLadder(kLowPassImpedance);
};

// Takes a frequency in MHz: f and omega.
void setLowPassFrequency(LowPassDesign& design, long double megahertz);

// "5th Order <type> Lowpass Filter for <f in MHz, general form> MHz".
std::string lowPassDescription(LowPassType type, double f);

// Recomputes the five components for f; does nothing (returns false) while f <= 0.
bool designLowPass(LowPassDesign& design);

}  // namespace tx
