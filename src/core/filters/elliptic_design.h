#pragma once
// Fifth-order elliptic (Cauer) LC low-pass filter from tables of normalised element values.
// Ladder from the source: shunt C1, series (L1 || C2), shunt C3, series (L2 || C4), shunt
// C5. Extended precision, SI units.
#include "core/filters/filter_circuit.h"

#include <array>

namespace tx {

// k1 ... k7 in the order C1, L1, C2, C3, L2, C4, C5.
using EllipticCoefficients = std::array<long double, 7>;

// By pass-band ripple (0: 0.01 dB, 1: 0.044 dB, 2: 0.2 dB) and stop-band depth (0: 40 dB,
// 1: 50 dB, 2: 60 dB).
EllipticCoefficients ellipticCoefficients(int rippleIndex, int depthIndex);
// The fixed "optimal" set (ripple under 0.1 dB).
EllipticCoefficients ellipticOptimalCoefficients();

// The ladder for a frequency in Hz and an impedance in ohms (its terminations).
FilterCircuit designElliptic(const EllipticCoefficients& k, long double frequency, long double impedance);

}  // namespace tx
