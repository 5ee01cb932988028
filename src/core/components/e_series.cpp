#include "core/components/e_series.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tx {
namespace {

// E24 is not the rounded geometric series (2.7, 3.0 ... 4.7 and 8.2 depart from it), so its
// figures are the standard's own; E12 and E6 are every second and every fourth of them.
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// E192 is round(100 * 10^(i/192)) but for 920, where rounding gives 919; E96 and E48 are
// every second and every fourth of it. The 10^(i/n) nearest a rounding midpoint is 1.2e-5
// from it, far beyond double rounding.
std::array<int, 192> makeE192() {
    std::array<int, 192> figures{};
    for (int i = 0; i < 192; ++i) figures[i] = static_cast<int>(std::lround(100.0 * std::pow(10.0, i / 192.0)));
    figures[185] = 920;
    return figures;
}

template <std::size_t N>
std::vector<int> everyNth(const std::array<int, N>& figures, std::size_t step) {
    std::vector<int> out;
    for (std::size_t i = 0; i < N; i += step) out.push_back(figures[i]);
    return out;
}

struct Tables {
    std::array<int, 192> e192 = makeE192();
    std::vector<int> e6 = everyNth(kE24, 4), e12 = everyNth(kE24, 2), e24 = everyNth(kE24, 1);
    std::vector<int> e48 = everyNth(e192, 4), e96 = everyNth(e192, 2), e192list = everyNth(e192, 1);
};

const Tables& tables() {
    static const Tables t;
    return t;
}

int leadingFigure(ESeries series) { return eSeriesDigits(series) == 2 ? 10 : 100; }

}  // namespace

double decimalValue(long long figure, int exponent) {
    static constexpr std::array<double, 23> kPowers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // One correctly rounded operation where the power of ten is exact in a double.
    if (exponent >= 0 && exponent < 23) return static_cast<double>(figure) * kPowers[exponent];
    if (exponent < 0 && exponent > -23) return static_cast<double>(figure) / kPowers[-exponent];
    const std::string text = std::to_string(figure) + "e" + std::to_string(exponent);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

std::string_view eSeriesName(ESeries series) {
    switch (series) {
        case ESeries::E6:
            return "E6";
        case ESeries::E12:
            return "E12";
        case ESeries::E24:
            return "E24";
        case ESeries::E48:
            return "E48";
        case ESeries::E96:
            return "E96";
        case ESeries::E192:
            return "E192";
    }
    return {};
}

std::span<const int> eSeriesFigures(ESeries series) {
    const Tables& t = tables();
    switch (series) {
        case ESeries::E6:
            return t.e6;
        case ESeries::E12:
            return t.e12;
        case ESeries::E24:
            return t.e24;
        case ESeries::E48:
            return t.e48;
        case ESeries::E96:
            return t.e96;
        case ESeries::E192:
            return t.e192list;
    }
    return {};
}

int eSeriesDigits(ESeries series) {
    return series == ESeries::E6 || series == ESeries::E12 || series == ESeries::E24 ? 2 : 3;
}

std::vector<double> eSeriesDecade(ESeries series) { return eSeriesValues(series, 0, 1); }

std::vector<double> eSeriesValues(ESeries series, int firstDecade, int decades) {
    const int shift = 1 - eSeriesDigits(series);
    std::vector<double> values;
    for (int k = firstDecade; k < firstDecade + decades; ++k)
        for (int figure : eSeriesFigures(series)) values.push_back(decimalValue(figure, k + shift));
    return values;
}

ESeriesNeighbours eSeriesNeighbours(double target, ESeries series) {
    if (!(target > 0) || !std::isfinite(target))
        throw std::invalid_argument("The target value must be a finite number greater than 0");
    const int shift = 1 - eSeriesDigits(series);
    const int lead = leadingFigure(series);
    // The decade k with 10^k <= target < 10^(k+1); log10 may be off by one at a power of ten.
    int k = static_cast<int>(std::floor(std::log10(target)));
    if (decimalValue(lead, k + shift) > target) --k;
    if (decimalValue(lead, k + 1 + shift) <= target) ++k;

    const std::span<const int> figures = eSeriesFigures(series);
    ESeriesNeighbours n;
    n.below = decimalValue(figures.front(), k + shift);
    n.above = decimalValue(lead, k + 1 + shift);
    for (int figure : figures) {
        const double v = decimalValue(figure, k + shift);
        if (v <= target) n.below = v;
        if (v >= target) {
            n.above = v;
            break;
        }
    }
    if (!std::isnormal(n.below) || !std::isnormal(n.above))
        throw std::range_error("The target value is beyond the range of standard values");
    n.nearest = std::log(target) - std::log(n.below) <= std::log(n.above) - std::log(target) ? n.below : n.above;
    return n;
}

double nearestESeriesValue(double target, ESeries series) { return eSeriesNeighbours(target, series).nearest; }

}  // namespace tx
