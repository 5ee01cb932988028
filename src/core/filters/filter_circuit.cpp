#include "core/filters/filter_circuit.h"

#include "core/filters/bandpass_design.h"

#include <cmath>
#include <utility>

namespace tx {
namespace {

using Placement = LadderBranch::Placement;
using Form = LadderBranch::Form;

FilterElement capacitor(int n) { return {"C" + std::to_string(n), ElementKind::Capacitor, 0}; }
FilterElement inductor(int n) { return {"L" + std::to_string(n), ElementKind::Inductor, 0}; }

}  // namespace

const FilterElement* FilterCircuit::find(std::string_view name) const {
    for (const FilterElement& e : elements)
        if (e.name == name) return &e;
    return nullptr;
}

FilterElement* FilterCircuit::find(std::string_view name) {
    return const_cast<FilterElement*>(std::as_const(*this).find(name));
}

long double FilterCircuit::value(std::string_view name) const {
    const FilterElement* e = find(name);
    return e ? e->value : 0;
}

FilterCircuit lowPassLadder(long double termination) {
    FilterCircuit c;
    c.topology = FilterTopology::LowPassLadder;
    c.elements = {capacitor(1), inductor(1), capacitor(2), inductor(2), capacitor(3)};
    c.ladder = {{Placement::Shunt, Form::Single, 0},
                {Placement::Series, Form::Single, 1},
                {Placement::Shunt, Form::Single, 2},
                {Placement::Series, Form::Single, 3},
                {Placement::Shunt, Form::Single, 4}};
    c.termination = termination;
    return c;
}

FilterCircuit ellipticLadder(long double termination) {
    FilterCircuit c;
    c.topology = FilterTopology::EllipticLadder;
    // The order of the normalised tables: C1, L1, C2, C3, L2, C4, C5.
    c.elements = {capacitor(1), inductor(1), capacitor(2), capacitor(3), inductor(2), capacitor(4), capacitor(5)};
    c.ladder = {{Placement::Shunt, Form::Single, 0},
                {Placement::Series, Form::ParallelPair, 1, 2},
                {Placement::Shunt, Form::Single, 3},
                {Placement::Series, Form::ParallelPair, 4, 5},
                {Placement::Shunt, Form::Single, 6}};
    c.termination = termination;
    return c;
}

FilterCircuit bandPassLadder(long double termination) {
    FilterCircuit c;
    c.topology = FilterTopology::BandPassLadder;
    for (int n = 1; n <= 5; ++n) {
        c.elements.push_back(capacitor(n));
        c.elements.push_back(inductor(n));
        const int l = 2 * n - 1, cap = 2 * n - 2;
        if (n % 2 == 1)
            c.ladder.push_back({Placement::Series, Form::SeriesPair, l, cap});
        else
            c.ladder.push_back({Placement::Shunt, Form::ParallelPair, l, cap});
    }
    c.termination = termination;
    return c;
}

std::vector<LadderBranch> resonators(const FilterCircuit& circuit) {
    std::vector<LadderBranch> pairs;
    for (const LadderBranch& b : circuit.ladder)
        if (b.form != Form::Single) pairs.push_back(b);
    return pairs;
}

std::optional<size_t> resonatorToRetune(const FilterCircuit& circuit, size_t index) {
    const std::vector<LadderBranch> pairs = resonators(circuit);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const auto first = static_cast<size_t>(pairs[k].first), second = static_cast<size_t>(pairs[k].second);
        if (index != first && index != second) continue;
        const size_t partner = index == first ? second : first;
        if (circuit.elements.at(partner).value > 0) return k;
        return std::nullopt;
    }
    return std::nullopt;
}

long double resonatorFrequency(const FilterCircuit& circuit, const LadderBranch& resonator) {
    return resonantFrequency(circuit.elements.at(resonator.first).value, circuit.elements.at(resonator.second).value);
}

std::optional<std::string> firstNonFiniteValue(const FilterCircuit& circuit) {
    for (const FilterElement& e : circuit.elements)
        if (!std::isfinite(e.value)) return e.name;
    if (!std::isfinite(circuit.termination)) return "the impedance";
    if (!std::isfinite(circuit.frequency)) return "the frequency";
    if (!std::isfinite(circuit.bandwidth)) return "the bandwidth";
    return std::nullopt;
}

}  // namespace tx
