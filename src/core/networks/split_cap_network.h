#pragma once
// Split-capacitor network: R1 across C2 at the tap of the C1-C2 divider, whose top node
// carries the shunt L and R2 (R1 <= R2), sized for a loaded Q. Double precision.
#include "core/networks/matching_network.h"

namespace tx {

// Whether the network accepts R1 and R2 (R1 not above R2; equality passes).
bool splitCapOrderValid(double r1, double r2);

// The lowest loaded Q the network can have: sqrt(R2 / R1 - 1).
double splitCapMinimumQ(double r1, double r2);

// Whether Q reaches the minimum (equality passes).
bool splitCapQValid(double r1, double r2, double q);

// With R1 equal to R2 the top capacitor vanishes: XC1 is +0 (C1 infinite) for every Q.
// R1 and R2 in ohms, the frequency in MHz; the network in ohms, microhenries and picofarads.
MatchingNetwork computeSplitCapNetwork(double r1, double r2, double frequencyMHz, double q);

}  // namespace tx
