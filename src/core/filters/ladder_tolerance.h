#pragma once
// What part tolerances and finite inductor Q do to a passive ladder's response: N draws of the
// ladder, each capacitor and inductor off its designed value by its own random factor and
// every inductor given the same Q (a series loss omega L / Q, so Q stays constant with
// frequency), each swept over the 2,901 points by the draws' sweep (draw_sweep.h; the nominal
// response by the exact one). Each part is drawn independently: uniform, x (1 + U(-tol, +tol)),
// or normal, x (1 + N(0, tol / 2)) (the tolerance as 2 sigma; a normal factor at or below 0 is
// drawn again). Draw k takes its stream from (seed, k) alone, and the uniform and normal
// transforms are written out here, so the same seed gives the same result bit for bit on any
// thread count and standard library.
#include "core/filters/ladder_response.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tx {

enum class ToleranceDistribution { Uniform, Normal };

struct ToleranceSettings {
    double capacitorTolerance = 0.05;  // fractions: 0.05 is 5 %
    double inductorTolerance = 0.10;
    double inductorQ = 150;  // 0: ideal inductors
    ToleranceDistribution distribution = ToleranceDistribution::Uniform;
    std::uint64_t seed = 1;
    int draws = 1000;
};

// Percentiles by the nearest rank: the p-th of n sorted values is the ceil(p n)-th.
struct Spread {
    double min = 0, p5 = 0, median = 0, p95 = 0, max = 0;
};

// A figure at each of the sweep's points.
struct PointBand {
    std::vector<double> min, p5, median, p95, max;
};

// Percentiles at each point are taken over every draw up to this many, beyond it over every
// ceil(N / 1000)-th draw (which bounds the memory); the minimum and maximum over every draw.
inline constexpr int kBandPercentileDraws = 1000;

struct ToleranceResult {
    ResponseList nominal;  // the designed values with ideal inductors
    PointBand loss, swr;   // dB (negative is attenuation) and SWR at each sweep point
    // The -3.0103 dB (half-power) edges, MHz, interpolated between points, of the pass region
    // around the pass band's highest gain; missing when the response does not fall to -3 dB
    // inside the sweep on that side (in the nominal response).
    std::optional<Spread> lowerEdge, upperEdge;
    // Over the pass band's sweep points: each draw's lowest loss (most attenuation) and its
    // highest SWR. Zero when no sweep point lies in the pass band.
    Spread worstLoss, worstSwr;
    int redrawn = 0;  // normal factors at or below 0 drawn again
};

// The response of one draw, as the tolerance run takes it: `draw` of `settings`.
FilterCircuit toleranceDraw(const FilterCircuit& ladder, const ToleranceSettings& settings, int draw,
                            int* redrawn = nullptr);

// Runs the draws on two threads (the caller's and the helper thread). `carryOn`, when given, is
// asked on the calling thread between draws with the number done; false cancels the run and
// nothing is returned. Needs at least one draw, tolerances and Q of 0 or more (a uniform
// tolerance below 100 %), else std::invalid_argument; an element of 0 or no finite value is a
// CircuitError naming it. Throws ComplexDivisionByZero as the sweep does (a
// resonance hit exactly).
std::optional<ToleranceResult> runTolerance(const FilterCircuit& ladder, const ToleranceSettings& settings,
                                            const std::function<bool(int done)>& carryOn = {});

}  // namespace tx
