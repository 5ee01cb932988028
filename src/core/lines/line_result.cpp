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

void requirePositive(double value, LineField field, const std::string& what) {
    if (!(value > 0) || !std::isfinite(value)) throw LineInputError(field, "The " + what + " must be greater than 0");
}

void requirePermittivity(double er) {
    if (!(er >= 1) || !std::isfinite(er))
        throw LineInputError(LineField::Permittivity, "The relative permittivity must be at least 1");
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
