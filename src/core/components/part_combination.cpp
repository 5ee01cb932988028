#include "core/components/part_combination.h"

#include "core/numbers/prefixed_number.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace tx {
namespace {

double parallel(double x, double y) { return 1 / (1 / x + 1 / y); }

void requireTarget(double target) {
    if (!(target > 0) || !std::isfinite(target))
        throw std::invalid_argument("The target value must be a finite number greater than 0");
}

void requireSearch(double target, std::span<const double> parts) {
    requireTarget(target);
    if (parts.empty()) throw std::invalid_argument("There are no parts to combine");
}

// The best combination seen so far. For a fixed inner value x the combined value is monotonic
// in the outer part c, so only the two parts on each side of the ideal c can be best.
class Search {
public:
    Search(double target, std::span<const double> parts) : target_(target), parts_(parts) {}

    const Combination& best() const { return best_; }

    void consider(Arrangement arrangement, std::array<double, 3> parts, double value) {
        const double error = (value - target_) / target_;
        // Most candidates are plainly worse: skip building them.
        if (found_ && std::abs(error) > std::abs(best_.error) + 2e-12) return;
        Combination c{arrangement, parts, value, error};
        // The pair in each arrangement larger first: "(4.7k + 1.2k) || 10k".
        std::sort(c.parts.begin(), c.parts.begin() + (c.count() == 3 && isMixed(arrangement) ? 2 : c.count()),
                  std::greater<>());
        if (!found_ || betterCombination(c, best_)) {
            best_ = c;
            found_ = true;
        }
    }

    // The outer part c on each side of the one that would make x + c (or x || c) the target.
    template <class Use>
    void outerParts(double x, bool inParallel, Use use) const {
        double ideal = target_ - x;
        if (inParallel) {
            const double d = 1 / target_ - 1 / x;
            ideal = d > 0 ? 1 / d : std::numeric_limits<double>::infinity();
        }
        const auto i = static_cast<std::size_t>(std::lower_bound(parts_.begin(), parts_.end(), ideal) - parts_.begin());
        if (i < parts_.size()) use(parts_[i]);
        if (i > 0) use(parts_[i - 1]);
    }

    void pairs(bool inParallel) {
        for (double a : parts_)
            outerParts(a, inParallel, [&](double b) {
                consider(inParallel ? Arrangement::Parallel : Arrangement::Series, {a, b, 0},
                         inParallel ? parallel(a, b) : a + b);
            });
    }

private:
    static bool isMixed(Arrangement a) {
        return a == Arrangement::SeriesPairInParallel || a == Arrangement::ParallelPairInSeries;
    }

    double target_;
    std::span<const double> parts_;
    Combination best_;
    bool found_ = false;
};

}  // namespace

int Combination::count() const {
    switch (arrangement) {
        case Arrangement::Single:
            return 1;
        case Arrangement::Series:
        case Arrangement::Parallel:
            return 2;
        default:
            return 3;
    }
}

double Combination::smallest() const { return *std::min_element(parts.begin(), parts.begin() + count()); }

bool betterCombination(const Combination& x, const Combination& y) {
    const double ex = std::abs(x.error), ey = std::abs(y.error);
    if (std::abs(ex - ey) > 1e-12) return ex < ey;
    if (x.count() != y.count()) return x.count() < y.count();
    return x.smallest() > y.smallest();
}

Combination bestSeriesPair(double target, std::span<const double> parts) {
    requireSearch(target, parts);
    Search search(target, parts);
    search.pairs(false);
    return search.best();
}

Combination bestParallelPair(double target, std::span<const double> parts) {
    requireSearch(target, parts);
    Search search(target, parts);
    search.pairs(true);
    return search.best();
}

Combination bestOfThree(double target, std::span<const double> parts) {
    requireSearch(target, parts);
    Search search(target, parts);
    search.outerParts(0, false, [&](double a) { search.consider(Arrangement::Single, {a, 0, 0}, a); });
    search.pairs(false);
    search.pairs(true);
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i; j < parts.size(); ++j) {
            const double a = parts[i], b = parts[j], sum = a + b, both = parallel(a, b);
            search.outerParts(sum, false, [&](double c) {
                search.consider(Arrangement::SeriesOfThree, {a, b, c}, sum + c);
            });
            search.outerParts(both, true, [&](double c) {
                search.consider(Arrangement::ParallelOfThree, {a, b, c}, parallel(both, c));
            });
            search.outerParts(sum, true, [&](double c) {
                search.consider(Arrangement::SeriesPairInParallel, {a, b, c}, parallel(sum, c));
            });
            search.outerParts(both, false, [&](double c) {
                search.consider(Arrangement::ParallelPairInSeries, {a, b, c}, both + c);
            });
        }
    return search.best();
}

std::vector<double> partsAround(double target, ESeries series) {
    requireTarget(target);
    std::vector<double> parts = eSeriesValues(series, static_cast<int>(std::floor(std::log10(target))) - 1, 3);
    // At the ends of the doubles a decade's values are INF or not normal: no part has them.
    std::erase_if(parts, [](double v) { return !std::isnormal(v); });
    return parts;
}

std::string combinationText(const Combination& c) {
    const std::string a = prefixedText(c.parts[0]), b = prefixedText(c.parts[1]), last = prefixedText(c.parts[2]);
    const std::string plus = " + ", across = " \u2225 ";
    switch (c.arrangement) {
        case Arrangement::Single:
            return a;
        case Arrangement::Series:
            return a + plus + b;
        case Arrangement::Parallel:
            return a + across + b;
        case Arrangement::SeriesOfThree:
            return a + plus + b + plus + last;
        case Arrangement::ParallelOfThree:
            return a + across + b + across + last;
        case Arrangement::SeriesPairInParallel:
            return "(" + a + plus + b + ")" + across + last;
        case Arrangement::ParallelPairInSeries:
            break;
    }
    return "(" + a + across + b + ")" + plus + last;
}

}  // namespace tx
