#pragma once
// Fourth-order op-amp filters of two second-order stages, designed from a starting
// capacitance and the two stage coefficients of a topology (a1 for the first stage, a2 for
// the second). Low and high pass: unity-gain Sallen-Key stages; band pass: two staggered
// multiple-feedback stages. Element values in farads and ohms, double precision.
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

struct StageCoefficients {
    double a1 = 0, a2 = 0;  // 0 until a topology is chosen
};
StageCoefficients stageCoefficients(ActiveTopology topology);

// The two stages with every element 0: C11, C12, R11, R12, R13, C21, C22, R21, R22, R23
// (the first digit is the stage). R13 and R23 belong to the band pass only.
FilterCircuit activeStages();

// Low pass: C11 = C21 = the standard value nearest to `capacitance`, C12 and C22 the
// standard values nearest to C11 a1^2/4 and C21 a2^2/4, then the resistors for the corner
// `fc` (Hz). Exact for Butterworth; the other topologies take only a1 and a2 from their
// polynomial. R13 and R23 keep their values.
void designActiveLowPass(FilterCircuit& circuit, double capacitance, double fc, StageCoefficients k,
                         const std::vector<long double>& standardValues);

// High pass: all four capacitors the standard value nearest to `capacitance`; R13 and R23
// keep their values.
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
// value nearest to `capacitance`. Designs nothing (false) for a topology other than Bessel
// or Butterworth.
bool designActiveBandPass(FilterCircuit& circuit, double capacitance, double fc, double bandwidth,
                          std::optional<ActiveTopology> topology, const std::vector<long double>& standardValues);

}  // namespace tx
