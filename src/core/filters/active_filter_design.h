#pragma once
// Fourth-order op-amp filters of two second-order stages, designed from a starting
// capacitance and the two stages of a topology's polynomial. Low and high pass: unity-gain
// Sallen-Key stages; band pass: two staggered multiple-feedback stages. Element values in farads
// and ohms, double precision.
#include "core/filters/filter_circuit.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tx {

enum class ActiveFilterType { LowPass, HighPass, BandPass };

// The items of the "Filter Topology" group, in their order.
enum class ActiveTopology { Bessel, Butterworth, Chebyshev05, Chebyshev1, Chebyshev2, Chebyshev3 };
inline constexpr int kActiveTopologyCount = 6;
const std::array<std::string, kActiveTopologyCount>& activeTopologyNames();

// The two stages 1 / (1 + a p + b p^2), p = s / (2 pi FC), of a topology's low-pass polynomial,
// normalised so that the whole filter is 3 dB down at FC (T. Kugelstadt, "Active filter design
// techniques", Op Amps For Everyone, Texas Instruments 2002). Stage i has its own corner
// FC / sqrt(bi) (high pass FC sqrt(bi)) and quality sqrt(bi) / ai.
struct StageCoefficients {
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;  // 0 until a topology is chosen
};
StageCoefficients stageCoefficients(ActiveTopology topology);

// The two stages with every element 0: C11, C12, R11, R12, R13, C21, C22, R21, R22, R23
// (the first digit is the stage). R13 and R23 belong to the band pass only.
FilterCircuit activeStages();

// Low pass (C11, C21 feedback, C12, C22 to ground): C11 = C21 = the standard value nearest to
// `capacitance`; C12 the standard value at or below C11 a1^2 / (4 b1) (above it no real
// resistors make the stage), C22 likewise; then the resistors that give each stage exactly its
// polynomial with the snapped pair, for the corner `fc` (Hz). R13 and R23 keep their values.
void designActiveLowPass(FilterCircuit& circuit, double capacitance, double fc, StageCoefficients k,
                         const std::vector<long double>& standardValues);

// High pass: all four capacitors the standard value nearest to `capacitance`, each stage's
// resistors from its polynomial; R13 and R23 keep their values.
void designActiveHighPass(FilterCircuit& circuit, double capacitance, double fc, StageCoefficients k,
                          const std::vector<long double>& standardValues);

// The stagger of the band-pass stages: Q = fc / bandwidth, the factor alpha that places
// the stage centres at fc / alpha and fc alpha, and each stage's Qi and gain Ai.
struct BandPassStagger {
    double q = 0, alpha = 0, qi = 0, ai = 0;
};

// Only Bessel and Butterworth have a band-pass prototype; nothing for the others.
std::optional<BandPassStagger> bandPassStagger(ActiveTopology topology, double fc, double bandwidth);

// Band pass centred on `fc` with the given bandwidth (Hz): all four capacitors the standard
// value nearest to `capacitance`. Designs nothing for a topology other than Bessel or
// Butterworth, nor for a band wider than the stages can make (2 Qi^2 <= Ai: the resistors to
// ground would be negative or infinite).
enum class BandPassOutcome { Designed, NoPrototype, TooWide };
BandPassOutcome designActiveBandPass(FilterCircuit& circuit, double capacitance, double fc, double bandwidth,
                                     std::optional<ActiveTopology> topology,
                                     const std::vector<long double>& standardValues);

}  // namespace tx
