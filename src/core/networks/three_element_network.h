#pragma once
// Three-element L-section network: series C1 then series L from R1, shunt C2 across R2
// (R1 < R2), sized for a loaded Q. Double precision; nothing is checked, so R1 >= R2
// yields NAN or INF.
#include "core/networks/matching_network.h"

namespace tx {

// R1 and R2 in ohms, the frequency in MHz; the network in ohms, microhenries and picofarads.
MatchingNetwork computeThreeElementNetwork(double r1, double r2, double frequencyMHz, double q);

}  // namespace tx
