/*
 * Runs a Monte Carlo study of a passive ladder: part values are scaled by random factors, each
 * altered ladder is swept, and the sweeps are reduced to ranges and percentiles. runTolerance
 * checks the settings and sweeps the ideal ladder first, as that sweep fixes the frequency points
 * used afterwards. Two threads then take draw numbers from a shared counter and pass each through
 * toleranceDraw, sweepDraw and figuresOf. They write to slots owned by the draw or by the thread,
 * so the result does not depend on which thread ran which draw. Extremes and percentiles are
 * combined after the draws.
 */
#include "core/filters/ladder_tolerance.h"

#include "core/circuits/circuit.h"
#include "core/filters/draw_sweep.h"
#include "core/filters/filter_circuit.h"
#include "core/system/helper_thread.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <random>
#include <stdexcept>

namespace tx {
namespace {

constexpr double kHalfPowerDb = -3.0102999566398120;  // 10 log10(1/2)

// SplitMix64 (S. Vigna): spreads (seed, draw) over the engine's seed space.
std::uint64_t mix(std::uint64_t x) {
    // The steps below would map 0 to 0, so the addition comes first. Each step can be undone
    // modulo 2^64, so different inputs give different outputs.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// [0, 1) from the top 53 bits.
double unit(std::mt19937_64& engine) { return static_cast<double>(engine() >> 11) * 0x1p-53; }

// Uniform takes one number from the engine: a tolerance of 0.1 and a unit of 0.75 give 1 + 0.1 *
// 0.5 = 1.05. Normal takes two per attempt, so a redraw shifts the numbers that later parts of the
// same draw receive.
double factor(std::mt19937_64& engine, double tolerance, ToleranceDistribution distribution, int* redrawn) {
    if (distribution == ToleranceDistribution::Uniform) return 1 + tolerance * (2 * unit(engine) - 1);
    for (;;) {
        // Box-Muller, the cosine branch.
        const double u1 = 1 - unit(engine), u2 = unit(engine);
        // u1 lies in (0, 1], which keeps the logarithm finite; u1 = 1 gives z = 0.
        const double z = std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2);
        const double f = 1 + tolerance / 2 * z;
        // u1 is at least 2^-53, so |z| stays below 8.6 and a redraw can happen only with a
        // tolerance above about 23 %.
        if (f > 0) return f;
        if (redrawn) ++*redrawn;
    }
}

// Zero-based index of the nearest rank; n must be at least 1. For n = 10 the 5th, 50th and 95th
// percentiles are at 0, 4 and 9; the lower limit of 1 keeps a tiny p * n from going below index 0.
size_t rank(size_t n, double p) {
    return static_cast<size_t>(std::max(1.0, std::ceil(p * static_cast<double>(n))) - 1);
}

// Nearest-rank percentile of the first n values, which it reorders.
double percentile(double* values, size_t n, double p) {
    const size_t r = rank(n, p);
    std::nth_element(values, values + r, values + n);
    return values[r];
}

// The 5th, 50th and 95th percentiles of n values, which it reorders: the median first, then
// each outer one within its own side of it.
void percentilesAt(double* v, size_t n, double& p5, double& median, double& p95) {
    const size_t r50 = rank(n, 0.5), r5 = rank(n, 0.05), r95 = rank(n, 0.95);
    std::nth_element(v, v + r50, v + n);
    median = v[r50];
    if (r5 < r50) std::nth_element(v, v + r5, v + r50);
    p5 = v[r5];
    // With a single value r95 equals r50, and the search would start beyond its own target; the
    // median's slot already holds the answer then.
    if (r95 > r50) std::nth_element(v + r50 + 1, v + r95, v + n);
    p95 = v[r95];
}

// Takes its own copy because percentile() reorders the values. No values give a spread of zeros.
Spread spreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    Spread s;
    s.min = *std::min_element(v.begin(), v.end());
    s.max = *std::max_element(v.begin(), v.end());
    s.p5 = percentile(v.data(), v.size(), 0.05);
    s.median = percentile(v.data(), v.size(), 0.5);
    s.p95 = percentile(v.data(), v.size(), 0.95);
    return s;
}

// One draw's figures beside its curves.
struct DrawFigures {
    std::optional<double> lower, upper;
    double worstLoss = 0, worstSwr = 0;
};

// A sweep's curves: frequency (MHz), loss and SWR at each point.
struct Curves {
    const double* frequency;
    const double* loss;
    const double* swr;
    size_t points;
};

// Where the loss crosses -3.0103 dB between points i and j, MHz.
double crossing(const Curves& c, size_t i, size_t j) {
    // Linear interpolation; the callers pass neighbours on opposite sides of the level, so the
    // divisor is not 0. From -2.9 dB at 7.00 MHz to -3.1 dB at 7.01 MHz the fraction is 0.55,
    // which gives about 7.0055 MHz.
    return c.frequency[i] + (kHalfPowerDb - c.loss[i]) / (c.loss[j] - c.loss[i]) * (c.frequency[j] - c.frequency[i]);
}

// Finds the worst figures and the highest-gain point inside the pass band, then walks outwards
// from that point to the nearest crossing on each side. The band comes in Hz and the curves in
// MHz, hence the division.
DrawFigures figuresOf(const Curves& c, const PassBand& band) {
    DrawFigures d;
    const double low = static_cast<double>(band.low / 1e6), high = static_cast<double>(band.high / 1e6);
    size_t top = 0;
    bool inBand = false;
    for (size_t i = 0; i < c.points; ++i) {
        if (c.frequency[i] < low || c.frequency[i] > high) continue;
        if (!inBand || c.loss[i] < d.worstLoss) d.worstLoss = c.loss[i];
        if (!inBand || c.swr[i] > d.worstSwr) d.worstSwr = c.swr[i];
        // The first point in the band replaces index 0 outright: point 0 may lie outside the band
        // with a higher gain and would otherwise hold the top there.
        if (!inBand || c.loss[i] > c.loss[top]) top = i;
        inBand = true;
    }
    // No sweep point in the band: the edges are sought around the highest gain of the whole sweep,
    // and the worst figures stay 0.
    if (!inBand)
        for (size_t i = 0; i < c.points; ++i)
            if (c.loss[i] > c.loss[top]) top = i;
    // The test for no points must come first, as top is 0 even for an empty curve. A peak at or
    // below half power has no edges.
    if (c.points == 0 || !(c.loss[top] > kHalfPowerDb)) return d;
    for (size_t i = top; i-- > 0;)
        if (c.loss[i] <= kHalfPowerDb) {
            d.lower = crossing(c, i, i + 1);
            break;
        }
    for (size_t i = top + 1; i < c.points; ++i)
        if (c.loss[i] <= kHalfPowerDb) {
            d.upper = crossing(c, i - 1, i);
            break;
        }
    return d;
}

}  // namespace

FilterCircuit toleranceDraw(const FilterCircuit& ladder, const ToleranceSettings& settings, int draw, int* redrawn) {
    // The inner mix keeps seed and draw from cancelling: with a plain seed ^ draw, seed 1 draw 0
    // and seed 0 draw 1 would share a stream.
    std::mt19937_64 engine(mix(settings.seed ^ mix(static_cast<std::uint64_t>(draw))));
    FilterCircuit c = ladder;
    // Parts take their random numbers in element order, so reordering the elements changes the
    // result for the same seed.
    for (FilterElement& e : c.elements) {
        if (e.kind == ElementKind::Capacitor) {
            e.value *= factor(engine, settings.capacitorTolerance, settings.distribution, redrawn);
        } else if (e.kind == ElementKind::Inductor) {
            e.value *= factor(engine, settings.inductorTolerance, settings.distribution, redrawn);
            e.q = settings.inductorQ;
        }
    }
    return c;
}

std::optional<ToleranceResult> runTolerance(const FilterCircuit& ladder, const ToleranceSettings& settings,
                                            const std::function<bool(int done)>& carryOn) {
    if (settings.draws < 1) throw std::invalid_argument("A tolerance run needs at least one draw");
    // NaN fails the comparison and infinity fails isfinite.
    const auto usable = [](double x) { return x >= 0 && std::isfinite(x); };
    // A uniform tolerance of 1 could give a factor of exactly 0. Normal needs no upper limit,
    // since factor() draws such values again.
    if (!usable(settings.capacitorTolerance) || !usable(settings.inductorTolerance) ||
        (settings.distribution == ToleranceDistribution::Uniform &&
         (settings.capacitorTolerance >= 1 || settings.inductorTolerance >= 1)))
        throw std::invalid_argument("A tolerance is below 0 %, not finite, or leaves no part value above 0");
    if (!usable(settings.inductorQ)) throw std::invalid_argument("The inductor Q is below 0 or not finite");
    checkCircuit(circuitFromLadder(ladder));  // names an element of 0 or no finite value
    ToleranceResult result;
    FilterCircuit ideal = ladder;
    for (FilterElement& e : ideal.elements) e.q = 0;
    analyseLadder(ideal, result.nominal);
    const size_t points = result.nominal.size();
    std::vector<double> frequencies(points), nominalLoss(points), nominalSwr(points);
    for (size_t p = 0; p < points; ++p) {
        frequencies[p] = result.nominal[p].Frequency;
        nominalLoss[p] = result.nominal[p].loss;
        nominalSwr[p] = result.nominal[p].swr;
    }
    const auto draws = static_cast<size_t>(std::max(settings.draws, 0));
    const PassBand band = passBand(ladder);

    // Every stride-th draw is kept for the percentiles.
    const size_t stride = (draws + kBandPercentileDraws - 1) / kBandPercentileDraws;
    // 2,500 draws give a stride of 3 and 834 kept rows (draws 0, 3, ... 2499); up to 1,000 draws
    // the stride is 1 and all are kept.
    const size_t kept = (draws + stride - 1) / stride;
    // Kept draw by kept draw, point by point.
    std::vector<double> keptLoss(kept * points), keptSwr(kept * points);
    std::vector<DrawFigures> figures(draws);
    std::vector<int> redrawn(draws, 0);
    struct Extremes {
        std::vector<double> lossMin, lossMax, swrMin, swrMax;
    };
    Extremes extremes[2];
    for (Extremes& e : extremes) {
        // Infinities let the first draw replace them, and leave the merge unaffected if one thread
        // gets no draws.
        e.lossMin.assign(points, INFINITY);
        e.swrMin.assign(points, INFINITY);
        e.lossMax.assign(points, -INFINITY);
        e.swrMax.assign(points, -INFINITY);
    }

    std::atomic<size_t> next = 0, done = 0;
    std::atomic<bool> stop = false;
    std::exception_ptr failure;
    std::mutex failureLock;
    shareWithHelperThread([&](SharingThread thread) {
        Extremes& mine = extremes[thread == SharingThread::Caller ? 0 : 1];
        std::vector<double> loss(points), swr(points);
        // fetch_add hands each draw number to one thread; running past the end is harmless.
        for (size_t k; !stop && (k = next.fetch_add(1)) < draws;) {
            try {
                sweepDraw(toleranceDraw(ladder, settings, static_cast<int>(k), &redrawn[k]), loss.data(), swr.data());
            } catch (...) {
                const std::lock_guard lock(failureLock);
                // The first exception is kept and rethrown after the shared section; stop makes
                // the other thread quit before its next draw.
                if (!failure) failure = std::current_exception();
                stop = true;
                break;
            }
            const bool keep = k % stride == 0;
            // For a draw that is not kept this is another draw's row: with a stride of 3, draw 7
            // points at row 2, which belongs to draw 6. Writes must therefore stay behind `keep`.
            double* lossRow = keptLoss.data() + k / stride * points;
            double* swrRow = keptSwr.data() + k / stride * points;
            for (size_t p = 0; p < points; ++p) {
                mine.lossMin[p] = std::min(mine.lossMin[p], loss[p]);
                mine.lossMax[p] = std::max(mine.lossMax[p], loss[p]);
                mine.swrMin[p] = std::min(mine.swrMin[p], swr[p]);
                mine.swrMax[p] = std::max(mine.swrMax[p], swr[p]);
                if (keep) {
                    lossRow[p] = loss[p];
                    swrRow[p] = swr[p];
                }
            }
            figures[k] = figuresOf({frequencies.data(), loss.data(), swr.data(), points}, band);
            const size_t finished = done.fetch_add(1) + 1;
            // The count includes the helper thread's draws, so successive calls may skip numbers.
            if (thread == SharingThread::Caller && carryOn && !carryOn(static_cast<int>(finished))) stop = true;
        }
    });
    // Must precede the stop test, because a failure sets stop too and would otherwise pass for a
    // cancelled run. A cancel after the last draw still discards the result.
    if (failure) std::rethrow_exception(failure);
    if (stop) return std::nullopt;

    for (PointBand* b : {&result.loss, &result.swr}) {
        b->min.resize(points);
        b->p5.resize(points);
        b->median.resize(points);
        b->p95.resize(points);
        b->max.resize(points);
    }
    for (size_t p = 0; p < points; ++p) {
        result.loss.min[p] = std::min(extremes[0].lossMin[p], extremes[1].lossMin[p]);
        result.loss.max[p] = std::max(extremes[0].lossMax[p], extremes[1].lossMax[p]);
        result.swr.min[p] = std::min(extremes[0].swrMin[p], extremes[1].swrMin[p]);
        result.swr.max[p] = std::max(extremes[0].swrMax[p], extremes[1].swrMax[p]);
    }
    // The percentiles, blocks of points shared with the helper thread; each block's values are
    // gathered draw by draw, so that every kept draw's row is read in runs.
    constexpr size_t kBlock = 32;
    std::atomic<size_t> nextBlock = 0;
    shareWithHelperThread([&](SharingThread) {
        std::vector<double> gathered(kBlock * kept);
        for (size_t first; (first = nextBlock.fetch_add(kBlock)) < points;) {
            // The last block is short: 2,901 points leave 21 after 90 full blocks.
            const size_t count = std::min(kBlock, points - first);
            for (const auto& [values, b] : {std::pair{&keptLoss, &result.loss}, std::pair{&keptSwr, &result.swr}}) {
                // Turns rows of draws into one contiguous run of `kept` values per point, as
                // percentilesAt needs. Each thread has its own buffer, and blocks do not overlap,
                // so no lock is needed.
                for (size_t d = 0; d < kept; ++d)
                    for (size_t i = 0; i < count; ++i) gathered[i * kept + d] = (*values)[d * points + first + i];
                for (size_t i = 0; i < count; ++i) {
                    const size_t p = first + i;
                    percentilesAt(gathered.data() + i * kept, kept, b->p5[p], b->median[p], b->p95[p]);
                }
            }
        }
    });
    const DrawFigures nominal = figuresOf({frequencies.data(), nominalLoss.data(), nominalSwr.data(), points}, band);
    std::vector<double> lower, upper, worstLoss, worstSwr;
    for (const DrawFigures& d : figures) {
        if (d.lower) lower.push_back(*d.lower);
        if (d.upper) upper.push_back(*d.upper);
        worstLoss.push_back(d.worstLoss);
        worstSwr.push_back(d.worstSwr);
    }
    // Draws without a crossing on this side are left out, so an edge's spread may rest on fewer
    // values than there were draws.
    if (nominal.lower && !lower.empty()) result.lowerEdge = spreadOf(lower);
    if (nominal.upper && !upper.empty()) result.upperEdge = spreadOf(upper);
    result.worstLoss = spreadOf(worstLoss);
    result.worstSwr = spreadOf(worstSwr);
    for (const int r : redrawn) result.redrawn += r;
    return result;
}

}  // namespace tx
