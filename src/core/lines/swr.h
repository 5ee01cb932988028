#pragma once
// Standing wave ratio from a pair of measurements. Extended precision; nothing is checked.

namespace tx {

enum class SwrMeasurement { Voltages, Currents, Powers, Impedances };

// Powers: (1 + rho) / (1 - rho) with rho = sqrt(reverse / forward), so equal powers give INF
// and a reverse power above the forward one a negative SWR. The other pairs: the larger
// value over the smaller.
long double standingWaveRatio(SwrMeasurement measurement, long double first, long double second);

}  // namespace tx
