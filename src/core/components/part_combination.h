#pragma once
// The best value made of one, two or three parts of one list, in series and parallel.
#include "core/components/e_series.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tx {

enum class Arrangement {
    Single,                // a
    Series,                // a + b
    Parallel,              // a || b
    SeriesOfThree,         // a + b + c
    ParallelOfThree,       // a || b || c
    SeriesPairInParallel,  // (a + b) || c
    ParallelPairInSeries,  // (a || b) + c
};

struct Combination {
    Arrangement arrangement = Arrangement::Single;
    std::array<double, 3> parts{};  // a, b, c as the arrangement names them; count() of them used
    double value = 0;
    double error = 0;  // (value - target) / target

    int count() const;
    double smallest() const;
};

// Whether x is the better combination: the smaller |error| (errors within 1e-12 are equal),
// then the fewer parts, then the larger smallest part.
bool betterCombination(const Combination& x, const Combination& y);

// The best two parts in series, and in parallel (always two: a part that hits the target alone
// is the nearest value, not a pair). parts: ascending, positive, not empty. Throws
// std::invalid_argument for a target <= 0, INF or NAN, or no parts.
Combination bestSeriesPair(double target, std::span<const double> parts);
Combination bestParallelPair(double target, std::span<const double> parts);

// The best of one, two or three parts in any arrangement above.
Combination bestOfThree(double target, std::span<const double> parts);

// The arrangement with its parts as their markings read (prefixedText()): "4.7k",
// "3.3k + 1.5k", "(4.7k + 1.2k) ∥ 10k".
std::string combinationText(const Combination& c);

// The parts a search for the target draws on: the series over the target's decade and the
// decades on each side (three decades), without values beyond the normal doubles.
std::vector<double> partsAround(double target, ESeries series);

}  // namespace tx
