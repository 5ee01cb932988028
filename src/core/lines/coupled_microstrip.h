#pragma once
// A pair of equal microstrips, width w, gap s, on a substrate of height h, zero thickness:
// the even and odd modes by the static part of M. Kirschning and R. H. Jansen, "Accurate
// wide-range design equations for the frequency-dependent characteristic of parallel coupled
// microstrip lines", IEEE Trans. MTT 32(1), 1984 (errata 33(3), 1985), on the single line of
// Hammerstad and Jensen. Zdiff = 2 Z0o, Zcomm = Z0e / 2.
#include "core/lines/line_result.h"

namespace tx {

struct CoupledMicrostripGeometry {
    double er = 1;
    double h = 0;  // substrate height, m
    double w = 0;  // width of each strip, m
    double s = 0;  // gap between the strips, m
};

struct CoupledLineResult {
    LineMode even, odd;
    double zdiff = 0;  // 2 Z0o, ohms
    double zcomm = 0;  // Z0e / 2, ohms
    // Outside 0.1 <= w/h <= 10, 0.1 <= s/h <= 10 or 1 <= er <= 18, the range commonly quoted
    // for the equations.
    bool outsideTestedRange = false;
};

// Throws LineInputError for h, w <= 0, s <= 0, er < 1, f <= 0.
CoupledLineResult analyseCoupledMicrostrip(const CoupledMicrostripGeometry& g, double frequency);

struct CoupledMicrostripSynthesis {
    double w = 0;  // m
    CoupledLineResult result;
};

// The strip width of the wanted differential impedance at the given gap (g.w is ignored),
// widths 1e-2 h ... 1e2 h (the equations lose their meaning beyond).
CoupledMicrostripSynthesis synthesiseCoupledMicrostrip(const CoupledMicrostripGeometry& g, double zdiff,
                                                       double frequency);

}  // namespace tx
