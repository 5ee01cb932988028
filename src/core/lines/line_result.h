#pragma once
// What every line calculator of this folder shares: the constants, the result of an analysis,
// the refusals and the numerical inverse. SI units throughout (metres, hertz, ohms, seconds).
//
// One impedance of free space for all of them, eta0 = 376.730313668 ohms (CODATA 2018): the
// rounded 60 ohms in place of eta0 / 2 pi moves a synthesised microstrip width by 0.1-0.3 %.
#include "core/numbers/input_error.h"

#include <functional>
#include <string>

namespace tx {

inline constexpr double kEta0 = 376.730313668;        // ohms
inline constexpr double kSpeedOfLight = 299792458.0;  // m/s

// The input a refusal is about, so that the caller can name it and put the focus there.
enum class LineField { Permittivity, Height, Thickness, Width, Gap, GroundSpacing, Impedance, Frequency, Inner, Outer };

using LineInputError = InputError<LineField>;

// One mode of a quasi-static, lossless line.
struct LineMode {
    double z0 = 0;             // ohms
    double eeff = 0;           // effective relative permittivity
    double delayPerMetre = 0;  // s/m, sqrt(eeff) / c
    double quarterWave = 0;    // m, c / (4 f sqrt(eeff))
};

struct LineResult {
    LineMode line;
    // The dimensions lie outside the range the formula was fitted or tested over: the value
    // is computed all the same and is to be shown with a note.
    bool outsideTestedRange = false;
};

// A synthesised strip width and the line it makes.
struct WidthSynthesis {
    double w = 0;  // m
    LineResult result;
};

// Fills the delay and the quarter wave; throws LineInputError when z0 or eeff is not finite
// and positive (the formula has left its domain), so that no INF or NAN reaches a caller.
LineMode lineMode(double z0, double eeff, double frequency);

// The refusals the lines share besides requirePositive(): a relative permittivity below 1; a
// substrate's permittivity, height (on the field given) and the frequency at once; a thickness
// below 0 or not below the limit it must stay under.
void requirePermittivity(double er);
void requireSubstrate(double er, double height, LineField heightField, const std::string& heightName, double frequency);
void requireThickness(double t, double limit, const std::string& limitName);

// The widths a synthesis searches, as multiples of the line's reference height.
inline constexpr double kNarrowestRatio = 1e-3;
inline constexpr double kWidestRatio = 1e3;

// Refuses a wanted impedance outside [reachLow, reachHigh], naming that range.
[[noreturn]] void refuseImpedance(double reachLow, double reachHigh);

// The x in [lo, hi] where value(x) = target, for a value monotonic in x (monotonicRoot);
// refuses a target outside the values at lo and hi as refuseImpedance does.
double solveWidth(const std::function<double(double)>& value, double target, double lo, double hi, double start);

}  // namespace tx
