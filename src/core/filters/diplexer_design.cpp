#include "core/filters/diplexer_design.h"

#include <string>

namespace tx {

std::vector<double> diplexerPrototype(int poles) {
    switch (poles) {
        case 3:
            return {1.5, 1.33, 0.5};
        case 5:
            return {1.55, 1.69, 1.38, 0.894, 0.309};
        case 7:
            return {1.56, 1.8, 1.66, 1.4, 1.06, 0.656, 0.222};
        case 9:
            return {1.56, 1.84, 1.78, 1.62, 1.4, 1.14, 0.841, 0.516, 0.174};
        default:
            return {};
    }
}

FilterCircuit designDiplexer(const DiplexerCoefficients& g, double megahertz, double ohms) {
    const double omega = 6.283185307179586 * megahertz * 1000000;
    const double a = ohms / omega, b = 1 / (ohms * omega);
    FilterCircuit circuit;
    circuit.topology = FilterTopology::Diplexer;
    circuit.termination = ohms;
    circuit.frequency = megahertz * 1e6;
    for (int i = 1; i <= kDiplexerPlaces; ++i) {
        const double gi = g[static_cast<size_t>(i - 1)];
        const bool odd = i % 2 == 1;
        // Odd places are series elements of both branches, even places shunt elements.
        const double l = odd ? gi * a : a / gi, c = odd ? b / gi : gi * b;
        circuit.elements.push_back({"L" + std::to_string(i), ElementKind::Inductor, l});
        circuit.elements.push_back({"C" + std::to_string(i), ElementKind::Capacitor, c});
    }
    return circuit;
}

FilterCircuit diplexerBranch(const FilterCircuit& diplexer, int poles, DiplexerBranch which) {
    FilterCircuit branch;
    branch.topology = FilterTopology::Diplexer;
    branch.termination = diplexer.termination;
    branch.frequency = diplexer.frequency;
    for (int i = 1; i <= poles; ++i) {
        const bool odd = i % 2 == 1;
        const bool inductor = odd == (which == DiplexerBranch::LowPass);
        const FilterElement* e = diplexer.find((inductor ? "L" : "C") + std::to_string(i));
        if (!e) break;
        branch.elements.push_back(*e);
        const int index = static_cast<int>(branch.elements.size()) - 1;
        branch.ladder.push_back({odd ? LadderBranch::Placement::Series : LadderBranch::Placement::Shunt,
                                 LadderBranch::Form::Single, index});
    }
    return branch;
}

}  // namespace tx
