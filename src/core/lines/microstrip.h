#pragma once
// Microstrip: a strip of width w and thickness t on a substrate of height h and relative
// permittivity er over a ground plane. Quasi-static and lossless, by E. Hammerstad and
// O. Jensen, "Accurate Models for Microstrip Computer-Aided Design", IEEE MTT-S Symposium
// Digest 1980, with their thickness correction; t = 0 is a zero-thickness strip.
#include "core/lines/line_result.h"

namespace tx {

struct MicrostripGeometry {
    double er = 1;
    double h = 0;  // substrate height, m
    double t = 0;  // strip thickness, m (0: none)
    double w = 0;  // strip width, m
};

// Outside 0.01 <= w/h <= 100 or er > 128 (the range the paper's accuracy is stated for) the
// result is flagged. Throws LineInputError for h, w <= 0, t < 0, t >= h, er < 1, f <= 0.
LineResult analyseMicrostrip(const MicrostripGeometry& g, double frequency);

// The width of the wanted impedance (g.w is ignored): a safeguarded secant search in ln(w/h)
// over 1e-3 ... 1e3 started at Wheeler's closed form (IEEE Trans. MTT 25(8), 1977).
WidthSynthesis synthesiseMicrostrip(const MicrostripGeometry& g, double z0, double frequency);

// The zero-thickness pieces of the model, u = w/h, which the coupled lines build on.
namespace hammerstad {
double airImpedance(double u);                      // Z01: the strip with air for the substrate
double effectivePermittivity(double u, double er);  // eps_e(u)
double exponentA(double u);                         // a(u) of eps_e
double exponentB(double er);                        // b(er) of eps_e
}  // namespace hammerstad

}  // namespace tx
