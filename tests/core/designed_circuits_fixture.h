#pragma once
// Every kind of designed circuit, two designs each, built by the designers as the calculators
// build them: the table the solver and the stress are checked over.
#include "core/circuits/designed_circuits.h"
#include "core/filters/bandpass_design.h"
#include "core/filters/diplexer_design.h"
#include "core/filters/elliptic_design.h"
#include "core/filters/lowpass_design.h"

#include <string>
#include <vector>

namespace tx::test {

struct NamedCircuit {
    std::string name;
    Circuit circuit;
};

inline FilterCircuit designedLowPass(LowPassType type, long double megahertz, int ripple) {
    LowPassDesign d;
    d.g = lowPassCoefficients(type, ripple);
    setLowPassFrequency(d, megahertz);
    designLowPass(d);
    return d.circuit;
}

inline FilterCircuit designedDiplexer(int poles, double megahertz, double ohms) {
    DiplexerCoefficients g{};
    const std::vector<double> prototype = diplexerPrototype(poles);
    for (size_t i = 0; i < prototype.size(); ++i) g[i] = prototype[i];
    return designDiplexer(g, megahertz, ohms);
}

inline std::vector<NamedCircuit> everyDesignedCircuit() {
    using T = LNetworkTopology;
    const FilterCircuit diplexer5 = designedDiplexer(5, 10, 50), diplexer7 = designedDiplexer(7, 4, 75);
    return {
        {"l_network_7", lNetworkCircuit(T::LowPass, 50, 200, 7)},
        {"l_network_3_6", lNetworkCircuit(T::LowPass, 50, 600, 3.6)},
        {"reverse_l_14", lNetworkCircuit(T::HighPass, 50, 200, 14)},
        {"reverse_l_21", lNetworkCircuit(T::HighPass, 75, 300, 21)},
        {"inverted_l_7", lNetworkCircuit(T::InvertedLowPass, 200, 50, 7)},
        {"inverted_l_3_6", lNetworkCircuit(T::InvertedLowPass, 600, 50, 3.6)},
        {"pi_7", piNetworkCircuit(200, 50, 7, 30)},
        {"pi_3_6", piNetworkCircuit(1000, 50, 3.6, 40)},
        {"split_7", splitCapCircuit(50, 200, 7, 10)},
        {"split_14", splitCapCircuit(50, 600, 14, 5)},
        {"three_7", threeElementCircuit(50, 200, 7, 5)},
        {"three_21", threeElementCircuit(75, 450, 21, 8)},
        {"tuned_5", tunedCircuit(10, 100, 50)},
        {"tuned_7", tunedCircuit(1.13682, 454.72841, 300)},
        {"toroid_low_7", toroidMatchCircuit(true, 7, 50, 200, 40)},
        {"toroid_high_14", toroidMatchCircuit(false, 14, 50, 450, 40)},
        {"low_pass_14", filterCircuit(designedLowPass(LowPassType::Chebyshev, 14, 2))},
        {"low_pass_7", filterCircuit(designedLowPass(LowPassType::Butterworth, 7, 1))},
        {"elliptic_7", filterCircuit(designElliptic(ellipticCoefficients(1, 2), 7e6L, 75))},
        {"elliptic_14", filterCircuit(designElliptic(ellipticOptimalCoefficients(), 14e6L, 50))},
        {"band_pass_14", filterCircuit(designBandPass(bandPassChebyshevCoefficients(1), 50, 14e6L, 2e6L))},
        {"band_pass_7",
         filterCircuit(designBandPass(bandPassFamilyCoefficients(BandPassFamily::Butterworth), 75, 7e6L, 1e6L))},
        {"diplexer_low_10", filterCircuit(diplexerBranch(diplexer5, 5, DiplexerBranch::LowPass))},
        {"diplexer_high_10", filterCircuit(diplexerBranch(diplexer5, 5, DiplexerBranch::HighPass))},
        {"diplexer_low_4", filterCircuit(diplexerBranch(diplexer7, 7, DiplexerBranch::LowPass))},
        {"diplexer_high_4", filterCircuit(diplexerBranch(diplexer7, 7, DiplexerBranch::HighPass))},
        {"class_e_7", classEOutputCircuit(designClassE({5, 12, 5, 0.5, 7, 100, 1}), 7)},
        {"class_e_14", classEOutputCircuit(designClassE({100, 48, 3, 1, 14, 150, 2}), 14)},
    };
}

}  // namespace tx::test
