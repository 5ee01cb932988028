#pragma once
// Named constants shared by the calculators' formulas.

namespace tx {

// 2 pi as the 80-bit constant the formulas were written with; products are rounded to
// double by the caller where a formula keeps double precision.
inline constexpr long double kTwoPi = 6.283185307179586477L;
inline constexpr long double kPi = 3.1415926535897932385L;

// The impedance of free space, ohms (CODATA 2018).
inline constexpr long double kFreeSpaceImpedance = 376.730313668L;

}  // namespace tx
