#pragma once
// Pi network: shunt C1 across R1, series L, shunt C2 across R2 (R1 >= R2), sized for a
// second-harmonic attenuation in dB. Extended precision throughout.
#include "core/networks/matching_network.h"

namespace tx {

// Whether the pi network accepts R1 and R2 (R1 not below R2; equality passes).
bool piNetworkOrderValid(long double r1, long double r2);

// The attenuation is not range-checked: below about 7.04 dB (A < 1) it is still computed.
// R1 and R2 in ohms, the frequency in MHz; the network in ohms, microhenries and picofarads.
MatchingNetwork computePiNetwork(long double r1, long double r2, long double frequencyMHz, long double attenuationDb);

}  // namespace tx
