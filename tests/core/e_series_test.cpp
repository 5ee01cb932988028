// The preferred values of IEC 60063:2015, "Preferred number series for resistors and
// capacitors", and the standard value nearest a target.
#include "core/components/e_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace tx {
namespace {

// The standard's tables, figure by figure (E48, E96 and E192 in hundredths, the rest in tenths).
struct StandardList {
    ESeries series;
    std::vector<int> figures;
};

const std::vector<StandardList>& iec60063() {
    static const std::vector<StandardList> lists{
        {ESeries::E6, {10, 15, 22, 33, 47, 68}},
        {ESeries::E12, {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}},
        {ESeries::E24,
         {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}},
        {ESeries::E48, {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                        215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                        464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953}},
        {ESeries::E96,
         {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
          162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
          261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
          422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
          681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976}},
        {ESeries::E192,
         {100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
          130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
          169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
          221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
          287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
          374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
          487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
          634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
          825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988}},
    };
    return lists;
}

TEST(ESeries, ListsAreTheStandardsValueByValue) {
    for (const StandardList& s : iec60063()) {
        const auto figures = eSeriesFigures(s.series);
        ASSERT_EQ(std::vector<int>(figures.begin(), figures.end()), s.figures) << eSeriesName(s.series);
        // Each mantissa is the double nearest the figure: 4.7 exactly as written, not 47 * 0.1.
        const double scale = eSeriesDigits(s.series) == 2 ? 10.0 : 100.0;
        const std::vector<double> decade = eSeriesDecade(s.series);
        ASSERT_EQ(decade.size(), s.figures.size());
        for (std::size_t i = 0; i < decade.size(); ++i)
            EXPECT_EQ(decade[i], s.figures[i] / scale) << eSeriesName(s.series) << " " << s.figures[i];
    }
}

TEST(ESeries, ValuesAcrossDecadesAreTheNearestDoubles) {
    const std::vector<double> e12 = eSeriesValues(ESeries::E12, -12, 24);
    ASSERT_EQ(e12.size(), 12u * 24u);
    EXPECT_EQ(e12.front(), 1e-12);
    EXPECT_EQ(e12[8], 4.7e-12);
    EXPECT_EQ(e12[12 * 14 + 8], 470.0);
    EXPECT_EQ(e12.back(), 8.2e11);
    const std::vector<double> e96 = eSeriesValues(ESeries::E96, -1, 2);
    EXPECT_EQ(e96.front(), 0.1);
    EXPECT_EQ(e96.back(), 9.76);
}

// Least |ln(v / T)| over an explicit list of every value, the reference for the search.
double nearestByRatio(const std::vector<double>& values, double target) {
    double best = values.front();
    for (double v : values)
        if (std::abs(std::log(v / target)) < std::abs(std::log(best / target))) best = v;
    return best;
}

TEST(ESeries, NeighboursMatchAnExhaustiveSearchOverTwentyDecades) {
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> exponent(-10.0, 10.0);
    for (ESeries series : {ESeries::E6, ESeries::E24, ESeries::E96, ESeries::E192}) {
        const std::vector<double> values = eSeriesValues(series, -11, 23);
        for (int i = 0; i < 300; ++i) {
            const double target = std::pow(10.0, exponent(random));
            const ESeriesNeighbours n = eSeriesNeighbours(target, series);
            const auto above = std::lower_bound(values.begin(), values.end(), target);
            ASSERT_EQ(n.above, *above) << target;
            ASSERT_EQ(n.below, *above == target ? target : *(above - 1)) << target;
            ASSERT_EQ(n.nearest, nearestByRatio(values, target)) << target;
        }
    }
}

TEST(ESeries, NeighboursAtTheEdgesOfADecade) {
    struct Case {
        double target;
        ESeries series;
        double below, above, nearest;
    } cases[] = {
        {470, ESeries::E12, 470, 470, 470},      // on a value: itself three times
        {1000, ESeries::E6, 1000, 1000, 1000},   // an exact power of ten, where log10 may round
        {1e-9, ESeries::E24, 1e-9, 1e-9, 1e-9},  // and below 1
        {9.5, ESeries::E12, 8.2, 10, 10},        // above the last value: the next decade closes it
        {0.95, ESeries::E192, 0.942, 0.953, 0.953},
        {1.097, ESeries::E12, 1.0, 1.2, 1.2},  // above sqrt(1.0 * 1.2) = 1.0954: up by ratio, though nearer 1.0
        {1.094, ESeries::E12, 1.0, 1.2, 1.0},
        {9.2e-12, ESeries::E192, 9.2e-12, 9.2e-12, 9.2e-12},  // the figure rounding does not give
        {2.2e15, ESeries::E6, 2.2e15, 2.2e15, 2.2e15},
    };
    for (const Case& c : cases) {
        const ESeriesNeighbours n = eSeriesNeighbours(c.target, c.series);
        EXPECT_EQ(n.below, c.below) << c.target;
        EXPECT_EQ(n.above, c.above) << c.target;
        EXPECT_EQ(n.nearest, c.nearest) << c.target;
    }
}

TEST(ESeries, RefusesTargetsWithoutAStandardValue) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double target : {0.0, -0.0, -4.7, inf, -inf, std::nan("")})
        EXPECT_THROW(eSeriesNeighbours(target, ESeries::E24), std::invalid_argument) << target;
    // No double above 1.7e308 in the next decade, no normal double below 1e-310.
    EXPECT_THROW(eSeriesNeighbours(1.7e308, ESeries::E24), std::range_error);
    EXPECT_THROW(eSeriesNeighbours(1e-310, ESeries::E24), std::range_error);
    EXPECT_EQ(nearestESeriesValue(1.5e308, ESeries::E24), 1.5e308);
}

}  // namespace
}  // namespace tx
