#pragma once
// Coplanar waveguide: a centre strip of width w between two side grounds, each a gap s away,
// on a substrate of height h and relative permittivity er; zero thickness, side grounds
// infinitely wide, no cover. Without a lower ground by C. P. Wen (IEEE Trans. MTT 17(12),
// 1969) with the finite substrate of G. Ghione and C. Naldi (Electronics Letters 20(4), 1984);
// with a ground plane under the substrate by Ghione and Naldi (Electronics Letters 19(18),
// 1983). Both are conformal maps with partial capacitances, so nothing is flagged.
#include "core/lines/line_result.h"

namespace tx {

struct CoplanarGeometry {
    double er = 1;
    double h = 0;  // substrate height, m
    double w = 0;  // whole centre strip, m
    double s = 0;  // one gap, m
    bool lowerGround = false;
};

// Throws LineInputError for h, w <= 0, s <= 0, er < 1, f <= 0.
LineResult analyseCoplanar(const CoplanarGeometry& g, double frequency);

// The centre-strip width of the wanted impedance at the given gap (g.w is ignored), widths
// 1e-3 h ... 1e3 h.
WidthSynthesis synthesiseCoplanar(const CoplanarGeometry& g, double z0, double frequency);

}  // namespace tx
