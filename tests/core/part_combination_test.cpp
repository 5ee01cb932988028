// The best one, two or three parts of a list for a target, against an exhaustive search.
#include "core/components/part_combination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace tx {
namespace {

double par(double x, double y) { return 1 / (1 / x + 1 / y); }

Combination make(double target, Arrangement a, std::array<double, 3> parts, double value) {
    return {a, parts, value, (value - target) / target};
}

// The value the parts give in their arrangement, worked out again.
double valueOf(const Combination& c) {
    const auto [a, b, x] = c.parts;
    switch (c.arrangement) {
        case Arrangement::Single:
            return a;
        case Arrangement::Series:
            return a + b;
        case Arrangement::Parallel:
            return par(a, b);
        case Arrangement::SeriesOfThree:
            return a + b + x;
        case Arrangement::ParallelOfThree:
            return par(par(a, b), x);
        case Arrangement::SeriesPairInParallel:
            return par(a + b, x);
        case Arrangement::ParallelPairInSeries:
            return par(a, b) + x;
    }
    return std::nan("");
}

// Every choice of parts in every arrangement: the best single, series pair, parallel pair,
// and the best of all of them with the three-part arrangements.
struct Exhaustive {
    Combination best[4];
    bool seen[4] = {};

    void offer(int which, const Combination& c) {
        if (!seen[which] || betterCombination(c, best[which])) best[which] = c;
        seen[which] = true;
    }
};

Exhaustive exhaustive(double target, const std::vector<double>& p) {
    Exhaustive e;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        e.offer(3, make(target, Arrangement::Single, {p[i], 0, 0}, p[i]));
        for (std::size_t j = i; j < n; ++j) {
            const double a = p[i], b = p[j];
            const Combination s = make(target, Arrangement::Series, {a, b, 0}, a + b);
            const Combination q = make(target, Arrangement::Parallel, {a, b, 0}, par(a, b));
            e.offer(1, s);
            e.offer(2, q);
            e.offer(3, s);
            e.offer(3, q);
            for (std::size_t k = j; k < n; ++k) {
                const double c = p[k];
                e.offer(3, make(target, Arrangement::SeriesOfThree, {a, b, c}, a + b + c));
                e.offer(3, make(target, Arrangement::ParallelOfThree, {a, b, c}, par(par(a, b), c)));
                // Each of the three as the outer part.
                for (const auto& [x, y, z] : {std::array{a, b, c}, std::array{a, c, b}, std::array{b, c, a}}) {
                    e.offer(3, make(target, Arrangement::SeriesPairInParallel, {x, y, z}, par(x + y, z)));
                    e.offer(3, make(target, Arrangement::ParallelPairInSeries, {x, y, z}, par(x, y) + z));
                }
            }
        }
    }
    return e;
}

void expectAsGood(const Combination& found, const Combination& reference, const char* what, double target) {
    SCOPED_TRACE(testing::Message() << what << " for " << target);
    EXPECT_NEAR(std::abs(found.error), std::abs(reference.error), 1e-12);
    EXPECT_EQ(found.count(), reference.count());
    EXPECT_EQ(found.smallest(), reference.smallest());
    EXPECT_DOUBLE_EQ(found.value, valueOf(found));
    EXPECT_DOUBLE_EQ(found.error, (found.value - target) / target);
}

// 200 targets over five decades against parts over two (so some targets lie beyond them).
TEST(PartCombination, MatchesAnExhaustiveSearchOverTwoDecades) {
    std::mt19937_64 random(60063);
    std::uniform_real_distribution<double> exponent(0.0, 5.0);
    for (ESeries series : {ESeries::E12, ESeries::E24}) {
        const std::vector<double> parts = eSeriesValues(series, 1, 2);
        for (int i = 0; i < 100; ++i) {
            const double target = std::pow(10.0, exponent(random));
            const Exhaustive e = exhaustive(target, parts);
            expectAsGood(bestSeriesPair(target, parts), e.best[1], "series pair", target);
            expectAsGood(bestParallelPair(target, parts), e.best[2], "parallel pair", target);
            expectAsGood(bestOfThree(target, parts), e.best[3], "best of three", target);
        }
    }
}

// Ties are broken by the fewer parts, then the larger smallest part.
TEST(PartCombination, TiesGoToFewerThenLargerParts) {
    const std::vector<double> parts{1, 1.5, 2, 3, 6};
    // 1 + 2 and 1.5 + 1.5 both make 3.
    const Combination pair = bestSeriesPair(3, parts);
    EXPECT_EQ(pair.parts[0], 1.5);
    EXPECT_EQ(pair.parts[1], 1.5);
    // 1.5 || 3, 2 || 2 and 3 || 3 || 3 all make 1.
    const std::vector<double> above{1.5, 2, 3, 6};
    const Combination both = bestParallelPair(1, above);
    EXPECT_EQ(both.parts[0], 2);
    EXPECT_EQ(both.parts[1], 2);
    EXPECT_EQ(bestOfThree(1, above).count(), 2);
    EXPECT_EQ(bestOfThree(1, above).smallest(), 2);
    // A part that is the target beats every pair and triple.
    EXPECT_EQ(bestOfThree(3, parts).arrangement, Arrangement::Single);
    EXPECT_EQ(bestOfThree(3, parts).error, 0);
}

TEST(PartCombination, BestOfThreeNamesItsArrangementLargerPartFirst) {
    const double target = par(4700 + 1200, 10000);
    const Combination c = bestOfThree(target, partsAround(target, ESeries::E12));
    EXPECT_EQ(c.arrangement, Arrangement::SeriesPairInParallel);
    EXPECT_EQ(c.parts, (std::array<double, 3>{4700, 1200, 10000}));
    EXPECT_NEAR(c.error, 0, 1e-15);

    // A target below every part, and one above their sum of three.
    const std::vector<double> parts = eSeriesValues(ESeries::E6, 1, 1);
    EXPECT_EQ(bestOfThree(1, parts).arrangement, Arrangement::ParallelOfThree);
    EXPECT_DOUBLE_EQ(bestOfThree(1, parts).value, 10.0 / 3);
    EXPECT_EQ(bestOfThree(1000, parts).arrangement, Arrangement::SeriesOfThree);
    EXPECT_EQ(bestOfThree(1000, parts).value, 204);
}

TEST(PartCombination, ArrangementsAsText) {
    using A = Arrangement;
    const struct {
        Arrangement arrangement;
        std::array<double, 3> parts;
        const char* text;
    } cases[] = {
        {A::Single, {4700, 0, 0}, "4.7k"},
        {A::Series, {3300, 1500, 0}, "3.3k + 1.5k"},
        {A::Parallel, {82e3, 5100, 0}, "82k \u2225 5.1k"},
        {A::SeriesOfThree, {1e6, 220e3, 10}, "1M + 220k + 10"},
        {A::ParallelOfThree, {1e-6, 470e-9, 2.2e-9}, "1\u00B5 \u2225 470n \u2225 2.2n"},
        {A::SeriesPairInParallel, {4700, 1200, 10000}, "(4.7k + 1.2k) \u2225 10k"},
        {A::ParallelPairInSeries, {4700, 1200, 10000}, "(4.7k \u2225 1.2k) + 10k"},
    };
    for (const auto& c : cases) EXPECT_EQ(combinationText({c.arrangement, c.parts, 0, 0}), c.text) << c.text;
}

TEST(PartCombination, PartsAroundTheTargetAndRefusals) {
    const std::vector<double> parts = partsAround(4990, ESeries::E96);
    ASSERT_EQ(parts.size(), 3u * 96u);
    EXPECT_EQ(parts.front(), 100);
    EXPECT_EQ(parts.back(), 97600);
    // At the ends of the doubles the decade beyond has no parts, never INF or 0 ones.
    for (double edge : {1e308, 3e-307}) {
        const std::vector<double> atEdge = partsAround(edge, ESeries::E24);
        EXPECT_TRUE(std::all_of(atEdge.begin(), atEdge.end(), [](double v) { return std::isnormal(v); })) << edge;
        EXPECT_TRUE(std::isfinite(bestOfThree(edge, atEdge).value)) << edge;
    }

    const double inf = std::numeric_limits<double>::infinity();
    for (double target : {0.0, -1.0, inf, std::nan("")}) {
        EXPECT_THROW(bestOfThree(target, parts), std::invalid_argument) << target;
        EXPECT_THROW(bestSeriesPair(target, parts), std::invalid_argument) << target;
        EXPECT_THROW(partsAround(target, ESeries::E24), std::invalid_argument) << target;
    }
    EXPECT_THROW(bestParallelPair(100, {}), std::invalid_argument);
}

}  // namespace
}  // namespace tx
