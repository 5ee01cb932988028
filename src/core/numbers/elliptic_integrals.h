#pragma once
// Complete elliptic integrals of the first and second kind by the arithmetic-geometric mean
// (Abramowitz and Stegun, Handbook of Mathematical Functions, 1964, 17.6), modulus k (not the
// parameter m = k^2). Both the modulus and its complement are passed: near k = 1 the
// complement computed from the geometry keeps the digits that sqrt(1 - k^2) would lose.

namespace tx {

struct CompleteElliptic {
    double k;  // K(k)
    double e;  // E(k)
};

// k in [0, 1), kPrime = sqrt(1 - k^2) in (0, 1].
CompleteElliptic completeElliptic(double k, double kPrime);

// K(k) / K(k'), the ratio the conformal maps of the planar lines give.
double ellipticRatio(double k, double kPrime);

}  // namespace tx
