#pragma once
// Spacing of a home-made open-wire line for a required impedance: the inverse of
// Zo = (eta0 / pi) * acosh(S / d).

namespace tx {

// S = d * cosh(pi * Zo / eta0), in the unit of d.
long double customLineSpacing(long double zo, long double diameter);

}  // namespace tx
