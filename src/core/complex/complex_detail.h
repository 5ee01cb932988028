#pragma once
// Helpers shared by the TComplex sources. The tolerances: a number is zero when its
// magnitude is at most 1e-12, two numbers are the same when they differ by at most 1e-12
// relative to the smaller magnitude (and at least 1e-12 absolute).
#include "core/complex/complex.h"

#include <algorithm>
#include <cmath>

namespace tx::complex_detail {

inline bool isZero(long double x) { return std::fabs(x) <= kResolution; }

inline bool sameValue(double a, double b) {
    const long double epsilon = std::max<long double>(
        std::min(std::fabs(a), std::fabs(b)) * static_cast<long double>(kResolution), kResolution);
    return std::fabs(static_cast<long double>(a) - b) <= epsilon;
}

// Rounds extended intermediates to double and builds the value.
inline TComplex make(long double re, long double im) {
    return TComplex::From(static_cast<double>(re), static_cast<double>(im));
}

}  // namespace tx::complex_detail
