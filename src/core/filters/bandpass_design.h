#pragma once
// Fifth-order LC band-pass filter of five resonators: series C1 + L1, shunt L2 || C2,
// series C3 + L3, shunt L4 || C4, series C5 + L5. Extended precision, SI units.
#include "core/filters/filter_circuit.h"

#include <array>

namespace tx {

enum class BandPassFamily { Butterworth, Bessel, Chebyshev, ConstantK };

using BandPassCoefficients = std::array<long double, 5>;

// g1 ... g5 of Butterworth and Bessel.
BandPassCoefficients bandPassFamilyCoefficients(BandPassFamily family);
// g1 ... g5 of Chebyshev by ripple (0: 0.01 dB, 1: 0.044 dB, 2: 0.2 dB).
BandPassCoefficients bandPassChebyshevCoefficients(int rippleIndex);

// From the prototype: impedance in ohms (the terminations), centre frequency and bandwidth
// in Hz. Elements C1, L1, C2, L2, ... C5, L5.
FilterCircuit designBandPass(const BandPassCoefficients& g, long double impedance, long double centre,
                             long double bandwidth);
FilterCircuit designConstantK(long double impedance, long double centre, long double bandwidth);

// 1 / (2 pi sqrt(L C)), Hz.
long double resonantFrequency(long double inductance, long double capacitance);

}  // namespace tx
