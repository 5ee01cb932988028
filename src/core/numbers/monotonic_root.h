#pragma once
// The argument at which a positive, monotonic function takes a wanted value.
#include <functional>

namespace tx {

// x in [lo, hi] (0 < lo < hi) with value(x) = target, for value(lo) and value(hi) on either
// side of target (> 0): secant steps in ln x on ln value from start, each kept inside a
// shrinking bracket and replaced by bisection when it would leave it or when the previous
// step did not halve the residue. Ends at |value / target - 1| < 1e-12 or a bracket of a few
// ulp.
double monotonicRoot(const std::function<double(double)>& value, double target, double lo, double hi, double start);

}  // namespace tx
