#pragma once
// Symmetric stripline: a strip of width w and thickness t centred between two ground planes b
// apart (ground to ground), filled with a dielectric of relative permittivity er; eps_eff = er.
// Zero thickness by S. B. Cohn's exact conformal map (IRE Trans. MTT 2(2), 1954) and its exact
// inverse; a thick strip by H. A. Wheeler, "Transmission-line properties of a strip line
// between parallel planes", IEEE Trans. MTT 26(11), 1978.
#include "core/lines/line_result.h"

namespace tx {

struct StriplineGeometry {
    double er = 1;
    double b = 0;  // ground-plane spacing, m
    double t = 0;  // strip thickness, m (0: Cohn's exact form)
    double w = 0;  // strip width, m
};

// Wheeler's thick-strip form is flagged for w / (b - t) > 10 or t / b > 0.25, where its stated
// accuracy ends. Throws LineInputError for b, w <= 0, t < 0, t >= b, er < 1, f <= 0.
LineResult analyseStripline(const StriplineGeometry& g, double frequency);

// The width of the wanted impedance (g.w is ignored), widths 1e-3 b ... 1e3 b: at t = 0 by the
// theta-function inverse of Cohn's form, else by a numerical inverse of Wheeler's.
WidthSynthesis synthesiseStripline(const StriplineGeometry& g, double z0, double frequency);

}  // namespace tx
