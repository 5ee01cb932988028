#pragma once
// Coaxial line: inner conductor of diameter d inside an outer conductor of inside diameter D,
// filled with a dielectric of relative permittivity er: Z0 = eta0 / (2 pi sqrt(er)) ln(D / d),
// exact for a TEM line; eps_eff = er.
#include "core/lines/line_result.h"

namespace tx {

// Diameters in metres, the frequency in hertz (SI, as every planar and coaxial line here).
// Throws LineInputError for d, D <= 0, D <= d, er < 1, f <= 0.
LineResult analyseCoaxialLine(double er, double inner, double outer, double frequency);

enum class CoaxKnown { Inner, Outer };

struct CoaxialSynthesis {
    double ratio = 0;             // D / d
    double inner = 0, outer = 0;  // m, one of them the given diameter
    LineResult result;
};

// The diameter ratio of the wanted impedance and the other diameter beside the known one.
// D / d up to 1e6 (some 830 ohms in air).
CoaxialSynthesis synthesiseCoaxialLine(double er, double z0, CoaxKnown known, double diameter, double frequency);

}  // namespace tx
