#pragma once
// Frequency response of the passive five-section LC ladders, 1 MHz to 30 MHz in 10 kHz
// steps (2,901 points), evaluated exactly with TComplex for an ideal voltage source driving
// the ladder into its load R. Element impedances: a capacitor is r - j/(wC), an inductor
// r + jwL, with r = 0 except in the band-pass, where r is a small random loss.
#include <array>
#include <optional>
#include <random>
#include <vector>

namespace tx {

// One analysed frequency point.
struct TFrec {
    double Frequency;   // MHz
    double loss;        // dB: -20 log10 |source / load voltage|; negative is attenuation
    double swr;         // 1 / 10^(loss/20), capped
    double delay;       // not computed; always 0
    double phase;       // degrees, argument of the voltage ratio
    double reflection;  // |input reflection coefficient|, kept below 1 (0 in the band-pass)
};

using ResponseList = std::vector<TFrec>;

inline constexpr int kSweepPoints = 2901;

// Shunt C1, series L1, shunt C2, series L2, shunt C3, load R.
struct LowPassLadder {
    double c1, c2, c3, l1, l2, r;
};

// Shunt C1, series (L1 || C2), shunt C3, series (L2 || C4), shunt C5, load R.
struct EllipticLadder {
    std::array<long double, 5> c;
    std::array<long double, 2> l;
    long double r;
};

// Series C1 + L1, shunt L2 || C2, series C3 + L3, shunt L4 || C4, series C5 + L5, load R.
struct BandPassLadder {
    std::array<long double, 5> c;
    std::array<long double, 5> l;
    long double r;
};

// Each analysis empties `list` and appends the 2,901 points. A divisor of squared modulus
// at most 1e-12 (an L || C pair at resonance, a zero termination or a shunt inductor of
// 0 H) throws ComplexDivisionByZero; the points appended before it stay in the list.
void analyseLowPass(const LowPassLadder& ladder, ResponseList& list);
void analyseElliptic(const EllipticLadder& ladder, ResponseList& list);
// The element loss r is uniform in [0, 0.001) ohm, drawn from `random` for each element
// at each frequency.
void analyseBandPass(const BandPassLadder& ladder, std::mt19937_64& random, ResponseList& list);

// The low-pass 3 dB point: the first point with loss <= -3.0 dB (MHz).
std::optional<double> lowPassCutoff(const ResponseList& list);
// The elliptic 3 dB point: the first point with -3.1 < loss <= -3.0 dB (MHz).
std::optional<double> ellipticCutoff(const ResponseList& list);

}  // namespace tx
