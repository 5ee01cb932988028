#pragma once
// Spacing of a home-made open-wire line for a required impedance: the inverse of
// Zo = 276 * log10(2S / d).

namespace tx {

// S = 10^(Zo / 276) * d / 2, in the unit of d.
long double customLineSpacing(long double zo, long double diameter);

}  // namespace tx
