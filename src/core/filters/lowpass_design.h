#pragma once
// Fifth-order LC low-pass filter for a 50-ohm system from a normalised prototype. Ladder
// from the source: shunt C1, series L1, shunt C2, series L2, shunt C3. Double precision.
#include <array>
#include <string>

namespace tx {

enum class LowPassType { Chebyshev, Butterworth, Bessel };

// Prototype coefficients g1 ... g5; the ripple (0: 0.01 dB, 1: 0.044 dB, 2: 0.2 dB)
// matters only for Chebyshev.
std::array<double, 5> lowPassCoefficients(LowPassType type, int rippleIndex);

struct LowPassDesign {
    double f = 0;      // design (cut-off) frequency, Hz; 0 until one is entered
    double omega = 0;  // rad/s
    double z0 = 50.0;  // design impedance, ohms
    std::array<double, 5> g{};
    double c1 = 0, c2 = 0, c3 = 0;  // farads
    double l1 = 0, l2 = 0;          // henries
    std::string description;
};

// Takes a frequency in MHz: f and omega.
void setLowPassFrequency(LowPassDesign& design, long double megahertz);

// "5th Order <type> Lowpass Filter for <f in MHz, general form> MHz".
std::string lowPassDescription(LowPassType type, double f);

// Recomputes the five components; does nothing (returns false) while f <= 0.
bool designLowPass(LowPassDesign& design);

}  // namespace tx
