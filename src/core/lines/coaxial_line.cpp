#include "core/lines/coaxial_line.h"

#include "core/numbers/numbers.h"

#include <cmath>
#include <numbers>

namespace tx {
namespace {

constexpr double kLargestRatio = 1e6;

double coaxImpedance(double ratio, double er) {
    return kEta0 / (2 * std::numbers::pi * std::sqrt(er)) * std::log(ratio);
}

}  // namespace

LineResult analyseCoaxialLine(double er, double inner, double outer, double frequency) {
    requirePermittivity(er);
    requirePositive(inner, LineField::Inner, "inner conductor diameter");
    requirePositive(outer, LineField::Outer, "outer conductor diameter");
    if (outer <= inner)
        throw LineInputError(LineField::Outer, "The outer conductor must be wider than the inner conductor");
    requirePositive(frequency, LineField::Frequency, "frequency");
    return {lineMode(coaxImpedance(outer / inner, er), er, frequency), false};
}

CoaxialSynthesis synthesiseCoaxialLine(double er, double z0, CoaxKnown known, double diameter, double frequency) {
    requirePermittivity(er);
    requirePositive(z0, LineField::Impedance, "impedance");
    const LineField field = known == CoaxKnown::Inner ? LineField::Inner : LineField::Outer;
    requirePositive(diameter, field, "diameter");
    requirePositive(frequency, LineField::Frequency, "frequency");
    const double ratio = std::exp(2 * std::numbers::pi * std::sqrt(er) * z0 / kEta0);
    if (!(ratio <= kLargestRatio))
        throw LineInputError(LineField::Impedance,
                             format("No diameter ratio up to 1000000 reaches that impedance: this line gives at most "
                                    "%.2f ohms with this dielectric",
                                    {static_cast<long double>(coaxImpedance(kLargestRatio, er))}));
    CoaxialSynthesis s;
    s.ratio = ratio;
    s.inner = known == CoaxKnown::Inner ? diameter : diameter / ratio;
    s.outer = known == CoaxKnown::Inner ? diameter * ratio : diameter;
    s.result = {lineMode(z0, er, frequency), false};
    return s;
}

}  // namespace tx
