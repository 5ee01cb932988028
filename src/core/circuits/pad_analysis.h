#pragma once
// What a pad does between its terminations: the source an EMF behind Z1 with the given
// available power, the load Z2. Solved by nodal analysis, so it holds for snapped pads and
// mismatched ones as well as for designed ones.
#include "core/circuits/attenuator_pad.h"

#include <vector>

namespace tx {

// The return loss given for a match this good or better (a designed pad is matched to rounding).
inline constexpr double kReturnLossBoundDb = 100;

struct PadAnalysis {
    std::vector<double> resistorWatts;  // dissipated, in the order of Pad::resistors
    double loadWatts = 0;
    double attenuationDb = 0;                        // transducer loss 10 log10(Pavailable / Pload)
    double zin = 0;                                  // at the input, Z2 on the output
    double zout = 0;                                 // at the output, Z1 on the input
    double gammaIn = 0;                              // (Zin - Z1) / (Zin + Z1)
    double gammaOut = 0;                             // (Zout - Z2) / (Zout + Z2)
    double returnLossInDb = 0, returnLossOutDb = 0;  // -20 log10 |gamma|, at most kReturnLossBoundDb
};

// inputWatts is the source's available power, which a matched pad takes in whole. Throws
// PadInputError when it is not a finite number above 0, std::range_error when a result
// is beyond the range of doubles.
PadAnalysis analysePad(const Pad& pad, double inputWatts);

}  // namespace tx
