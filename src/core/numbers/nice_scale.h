#pragma once
// Round numbers for chart axes: ticks a reader can read at a glance (1, 2 or 5 times a power
// of ten) and decade bounds for a logarithmic axis.

namespace tx {

// The smallest step of 1, 2 or 5 times a power of ten that divides `span` into at most
// `maxSteps` steps; 0 for a span that is not positive and finite or for maxSteps < 1.
double niceStep(double span, int maxSteps);

// The power of ten at or below a positive finite x (0.0616 -> 0.01, 10 -> 10); x itself otherwise.
double decadeFloor(double x);

}  // namespace tx
