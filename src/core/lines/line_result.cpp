#include "core/lines/line_result.h"

#include "core/numbers/monotonic_root.h"
#include "core/numbers/numbers.h"

#include <algorithm>
#include <cmath>

namespace tx {

LineMode lineMode(double z0, double eeff, double frequency) {
    if (!std::isfinite(z0) || !std::isfinite(eeff) || z0 <= 0 || eeff <= 0)
        throw LineInputError(LineField::Width, "The line formulas give no value for these dimensions");
    const double root = std::sqrt(eeff);
    return {z0, eeff, root / kSpeedOfLight, kSpeedOfLight / (4 * frequency * root)};
}

void requirePermittivity(double er) {
    if (!(er >= 1) || !std::isfinite(er))
        throw LineInputError(LineField::Permittivity, "The relative permittivity must be at least 1");
}

void requireSubstrate(double er, double height, LineField heightField, const std::string& heightName,
                      double frequency) {
    requirePermittivity(er);
    requirePositive(height, heightField, heightName);
    requirePositive(frequency, LineField::Frequency, "frequency");
}

void requireThickness(double t, double limit, const std::string& limitName) {
    if (!(t >= 0)) throw LineInputError(LineField::Thickness, "The conductor thickness must not be negative");
    if (t >= limit) throw LineInputError(LineField::Thickness, "The conductor must be thinner than the " + limitName);
}

void refuseImpedance(double reachLow, double reachHigh) {
    throw LineInputError(LineField::Impedance,
                         format("No width reaches that impedance: this line gives %.2f to %.2f ohms with these inputs",
                                {static_cast<long double>(reachLow), static_cast<long double>(reachHigh)}));
}

double solveWidth(const std::function<double(double)>& value, double target, double lo, double hi, double start) {
    const double atLo = value(lo), atHi = value(hi);
    if (!(target >= std::min(atLo, atHi) && target <= std::max(atLo, atHi)))
        refuseImpedance(std::min(atLo, atHi), std::max(atLo, atHi));
    return monotonicRoot(value, target, lo, hi, start);
}

}  // namespace tx
