#pragma once
// Frequency response of a passive LC ladder as it is used: a source with the termination R in
// series drives the ladder into a load R. 1 MHz to 30 MHz in 10 kHz steps (2,901 points),
// evaluated exactly with TComplex. Element impedances: a capacitor is r - j/(wC), an inductor
// r + jwL, with r = 0 except in the band-pass, where r is a small random loss; an inductor with
// a finite Q adds its series loss wL/Q.
#include "core/complex/complex.h"
#include "core/filters/filter_circuit.h"

#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace tx {

// One analysed frequency point.
struct TFrec {
    double Frequency;   // MHz
    double loss;        // dB: 20 log10 |2 Vload / Vsource|, the transducer gain; negative is attenuation
    double swr;         // from the input reflection, capped (10; 15 in the band-pass)
    double delay;       // not computed; always 0
    TComplex ratio;     // the voltage ratio Vsource / Vload
    double reflection;  // |input reflection coefficient|, kept below 1 (0 in the band-pass)

    // Degrees, the argument of the voltage ratio: computed when first asked for, as nothing on
    // screen shows it.
    double phase() const { return ratio.Degree; }
};

using ResponseList = std::vector<TFrec>;

inline constexpr int kSweepPoints = 2901;

// The frequencies a sweep takes (Hz): 1 MHz to 30 MHz in 10 kHz steps by default, else
// kSweepPoints evenly spaced from `start` to `stop`.
struct SweepSpan {
    long double start = 1000000;
    long double stop = 30000000;
    bool operator==(const SweepSpan&) const = default;
};
inline constexpr SweepSpan kFilterSweep{};

// 0.5x to 2x the design frequency (Hz), the span a chart shows around a design.
inline constexpr SweepSpan spanAround(long double designHz) { return {designHz / 2, designHz * 2}; }

// Fills `list` with the 2,901 points of the circuit's ladder, terminated in its termination at
// both ends. The band-pass draws each element's loss r, uniform in [0, 0.001) ohm, from
// `elementLoss` for each element at each frequency (no generator: no loss). A divisor of squared
// modulus at most 1e-12 (an L || C pair in series at resonance, a zero element or termination)
// throws ComplexDivisionByZero, with `list` holding the points before it. The reflection comes
// from the input admittance without inverting it, so a high input impedance never throws; only
// a source voltage of 0 (impossible between passive terminations) does.
// The points are shared with the helper thread, in two stages: first every record but its SWR
// and reflection, then those two. Between them `withLosses` runs on the calling thread while the
// helper thread finishes the records, so a caller can draw the loss meanwhile; it is not called
// when a point's first stage throws (it is when only a second stage throws). It must not read
// the records' SWR or reflection, nor sweep again (the sweep's buffers are in use).
// Over another span, the same analysis at that span's points.
void analyseLadder(const FilterCircuit& circuit, ResponseList& list, std::mt19937_64* elementLoss = nullptr,
                   const std::function<void(const ResponseList&)>& withLosses = {},
                   const SweepSpan& span = kFilterSweep);

// As analyseLadder() without element losses, all on the calling thread, the same records bit
// for bit: for callers that run sweeps side by side on threads of their own.
void analyseLadderHere(const FilterCircuit& circuit, ResponseList& list);

// The low-pass 3 dB point: the first point with loss <= -3.0 dB (MHz).
std::optional<double> lowPassCutoff(const ResponseList& list);
// The elliptic 3 dB point: the first point with -3.1 < loss <= -3.0 dB (MHz).
std::optional<double> ellipticCutoff(const ResponseList& list);

}  // namespace tx
