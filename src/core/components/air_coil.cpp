#include "core/components/air_coil.h"

#include "core/components/solenoid_inductance.h"
#include "core/numbers/monotonic_root.h"
#include "core/numbers/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

namespace tx {
namespace {

constexpr double kCopperResistivity = 1.724e-8;  // ohm m, annealed copper at 20 degrees C

double meanDiameterOf(const AirCoilWinding& w) {
    requirePositive(w.diameter, CoilField::Diameter, "coil diameter");
    requirePositive(w.wire, CoilField::Wire, "wire diameter");
    const double mean = w.diameterKind == CoilDiameterKind::Mean ? w.diameter : w.diameter + w.wire;
    if (mean <= w.wire) throw CoilInputError(CoilField::Diameter, "The coil diameter must exceed the wire diameter");
    return mean;
}

void requireTurns(double turns) {
    if (!(turns >= 1) || !std::isfinite(turns))
        throw CoilInputError(CoilField::Turns, "A coil needs at least one turn");
}

// The pitch from a pitch or from an end-to-end length (N turns span (N - 1) p + d; one turn
// takes the whole length as its pitch).
double pitchOf(const AirCoilWinding& w) {
    requirePositive(w.spacing, CoilField::Spacing, w.spacingKind == CoilSpacingKind::Pitch ? "pitch" : "coil length");
    double pitch = w.spacing;
    if (w.spacingKind == CoilSpacingKind::Length)
        pitch = w.turns > 1 ? (w.spacing - w.wire) / (w.turns - 1) : w.spacing;
    if (pitch < w.wire) throw CoilInputError(CoilField::Spacing, "The turns would overlap");
    return pitch;
}

// R. G. Medhurst, Wireless Engineer 24, 1947: C = H D, H in pF/cm against l / D.
struct MedhurstPoint {
    double ratio, h;
};
constexpr std::array<MedhurstPoint, 33> kMedhurst{{
    {0.10, 0.96}, {0.15, 0.79}, {0.20, 0.70}, {0.25, 0.64}, {0.30, 0.60}, {0.35, 0.57}, {0.40, 0.54},
    {0.45, 0.52}, {0.50, 0.50}, {0.60, 0.48}, {0.70, 0.47}, {0.80, 0.46}, {0.90, 0.46}, {1.0, 0.46},
    {1.5, 0.47},  {2.0, 0.50},  {2.5, 0.56},  {3.0, 0.61},  {3.5, 0.67},  {4.0, 0.72},  {4.5, 0.77},
    {5.0, 0.81},  {6.0, 0.92},  {7.0, 1.01},  {8.0, 1.12},  {9.0, 1.22},  {10, 1.32},   {15, 1.86},
    {20, 2.36},   {25, 2.90},   {30, 3.40},   {40, 4.60},   {50, 5.80},
}};

double medhurstH(double ratio) {
    ratio = std::clamp(ratio, kMedhurst.front().ratio, kMedhurst.back().ratio);
    const auto upper = std::lower_bound(kMedhurst.begin() + 1, kMedhurst.end() - 1, ratio,
                                        [](const MedhurstPoint& p, double r) { return p.ratio < r; });
    const auto lower = std::prev(upper);
    return lower->h + (ratio - lower->ratio) / (upper->ratio - lower->ratio) * (upper->h - lower->h);
}

// P. R. Geffe, Microwave Journal 39(12), 1996: Q = A(l / D) D[in] sqrt(f[MHz]).
double geffeQ(double ratio, double meanDiameter, double frequency) {
    const double x = std::clamp(ratio, 0.1, 5.0);
    const double a = x < 1 ? ((42.7812 * x - 139.349) * x + 181.184) * x + 16.4878
                           : ((0.751186 * x - 9.49018) * x + 42.506) * x + 68.1191;
    return a * meanDiameter / 0.0254 * std::sqrt(frequency / 1e6);
}

// Q with the skin effect alone, R = rho l_w / (pi d delta), never below the DC resistance.
double skinQ(double inductance, double wireLength, double wire, double frequency) {
    const double delta = std::sqrt(kCopperResistivity / (std::numbers::pi * frequency * kMu0));
    const double skin = kCopperResistivity * wireLength / (std::numbers::pi * wire * delta);
    const double dc = kCopperResistivity * wireLength / (std::numbers::pi * wire * wire / 4);
    return 2 * std::numbers::pi * frequency * inductance / std::max(skin, dc);
}

}  // namespace

AirCoil computeAirCoil(const AirCoilWinding& winding, double frequency) {
    AirCoil c;
    c.meanDiameter = meanDiameterOf(winding);
    requireTurns(winding.turns);
    c.pitch = pitchOf(winding);
    requirePositive(frequency, CoilField::Frequency, "working frequency");
    const double n = winding.turns, d = c.meanDiameter;
    c.length = n * c.pitch;
    const double ratio = c.length / d;
    c.sheetInductance = currentSheetInductance(d, n, c.length);
    c.inductance = roundWireInductance(d, n, c.pitch, winding.wire);
    c.wheeler = wheelerInductance(d, n, c.length);
    c.wheelerOutsideRange = ratio <= 0.4;
    c.wireLength = n * std::hypot(std::numbers::pi * d, c.pitch);
    c.selfCapacitance = medhurstH(ratio) * d * 100 * 1e-12;
    c.capacitanceOutsideRange = ratio < 0.1 || ratio > 50;
    c.selfResonance = 1 / (2 * std::numbers::pi * std::sqrt(c.inductance * c.selfCapacitance));
    // Rosa's correction exceeds the sheet's inductance only where the wire is as thick as the
    // coil is wide: no INF or NAN leaves here.
    if (!(c.inductance > 0) || !std::isfinite(c.selfResonance))
        throw CoilInputError(CoilField::Diameter, "The coil formulas give no value for this coil");
    if (frequency >= c.selfResonance)
        throw CoilInputError(CoilField::Frequency, "The coil is above its self-resonance here");
    const double fr = frequency / c.selfResonance;
    c.apparentInductance = c.inductance / (1 - fr * fr);
    c.qUpperBound = skinQ(c.inductance, c.wireLength, winding.wire, frequency);
    c.qEstimate = geffeQ(ratio, d, frequency);
    c.qEstimateOutsideRange = ratio < 0.1 || ratio > 5;
    return c;
}

CoilTurns turnsForInductance(const AirCoilWinding& winding, double inductance) {
    const double d = meanDiameterOf(winding);
    if (winding.spacingKind != CoilSpacingKind::Pitch)
        throw CoilInputError(CoilField::Spacing, "The turns for an inductance need the pitch");
    AirCoilWinding probe = winding;
    probe.turns = 1;
    const double pitch = pitchOf(probe);
    requirePositive(inductance, CoilField::Inductance, "wanted inductance");
    const auto at = [&](double turns) { return roundWireInductance(d, turns, pitch, winding.wire); };
    const double single = at(1);
    if (inductance < single)
        throw CoilInputError(CoilField::Inductance, format("One turn gives %.4f uH already", {single * 1e6L}));
    // Wheeler's closed form at this pitch (inches and microhenries) starts the search:
    // r^2 N^2 - 10 L p N - 9 L r = 0.
    const double r = d / 2 / 0.0254, p = pitch / 0.0254, l = inductance * 1e6;
    const double start = (10 * l * p + std::sqrt(100 * l * l * p * p + 36 * l * r * r * r)) / (2 * r * r);
    double high = std::max(2.0, 2 * start);
    while (at(high) < inductance && high < 1e12) high *= 2;
    if (at(high) < inductance)
        throw CoilInputError(CoilField::Inductance, "No winding of this kind reaches that inductance");
    CoilTurns t;
    t.turns = monotonicRoot(at, inductance, 1, high, std::clamp(start, 1.0, high));
    t.wholeTurns = std::max(1.0, std::round(t.turns));
    t.wholeTurnsInductance = at(t.wholeTurns);
    return t;
}

}  // namespace tx
