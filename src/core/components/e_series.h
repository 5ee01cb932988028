#pragma once
// The IEC 60063 preferred values E6 ... E192 and the standard value nearest a target.
// A value is a figure of the series times a power of ten; values are built from the integer
// figures (47 / 10, never 4.7 * 1), so 4.7, 470 and 4.7e-9 are the doubles nearest them.
#include <span>
#include <string_view>
#include <vector>

namespace tx {

enum class ESeries { E6, E12, E24, E48, E96, E192 };

// figure * 10^exponent, the double nearest it for figures below 2^53 (INF or 0 beyond the
// range of doubles).
double decimalValue(long long figure, int exponent);

// "E6" ... "E192".
std::string_view eSeriesName(ESeries series);

// The figures of one decade as the standard lists them, ascending: two significant digits
// (10 ... 91) for E6 to E24, three (100 ... 988) for E48 and up.
std::span<const int> eSeriesFigures(ESeries series);
int eSeriesDigits(ESeries series);

// The mantissas of one decade, 1.0 <= m < 10, ascending.
std::vector<double> eSeriesDecade(ESeries series);

// Every value m * 10^k with k in [firstDecade, firstDecade + decades), ascending.
std::vector<double> eSeriesValues(ESeries series, int firstDecade, int decades);

struct ESeriesNeighbours {
    double below = 0;    // the largest value <= target
    double above = 0;    // the smallest value >= target
    double nearest = 0;  // below or above, whichever has the smaller |ln(v / target)|; below on a tie
};

// The neighbours of any positive target, whatever its decade (a target on a series value has
// it as all three). Throws std::invalid_argument for a target <= 0, INF or NAN, and
// std::range_error when a neighbour is not a normal double (beyond about 1e-307 ... 1e308).
ESeriesNeighbours eSeriesNeighbours(double target, ESeries series);

double nearestESeriesValue(double target, ESeries series);

}  // namespace tx
