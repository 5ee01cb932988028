#pragma once
// The ladder sweep of a tolerance draw: the same 2,901 points, the same recurrences and the same
// loss and SWR rules as analyseLadder(), in plain double-precision complex arithmetic. The exact
// sweep (TComplex's rounding and snapping) stays the one every chart and the nominal response of
// a tolerance run use; a draw is one sample of many, and this is within 1e-9 dB and 1e-9 in SWR
// of the exact sweep while taking a fraction of its time.
#include "core/filters/filter_circuit.h"

#include <vector>

namespace tx {

// The sweep's angular frequencies, rad/s, each from the frequency exactly as the exact sweep
// steps it.
const std::vector<double>& drawSweepOmegas();

// Loss (dB, negative is attenuation) and SWR of the ladder at each of drawSweepOmegas() into
// `loss` and `swr`, each room for that many points. Throws ComplexDivisionByZero where a
// branch's inverse has a squared modulus of at most 1e-12 (an exact resonance, a zero element).
void sweepDraw(const FilterCircuit& circuit, double* loss, double* swr);

}  // namespace tx
