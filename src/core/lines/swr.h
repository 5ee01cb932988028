#pragma once
// Standing wave ratio from a pair of measurements. Extended precision; nothing is checked.

namespace tx {

enum class SwrMeasurement {
    Ratio,  // maximum and minimum voltages or currents, or load and line impedances
    Powers  // forward and reverse power
};

// Powers: (1 + rho) / (1 - rho) with rho = sqrt(reverse / forward), so equal powers give INF
// and a reverse power above the forward one a negative SWR. A ratio: the larger value over
// the smaller, in either order.
// Both values in one unit (volts, amperes, ohms or watts).
long double standingWaveRatio(SwrMeasurement measurement, long double first, long double second);

}  // namespace tx
