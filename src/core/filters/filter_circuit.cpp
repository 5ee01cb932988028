#include "core/filters/filter_circuit.h"

#include <cmath>
#include <utility>

namespace tx {
namespace {

using Placement = LadderBranch::Placement;
using Form = LadderBranch::Form;

FilterElement capacitor(int n) { return {"C" + std::to_string(n), ElementKind::Capacitor, 0}; }
FilterElement inductor(int n) { return {"L" + std::to_string(n), ElementKind::Inductor, 0}; }
FilterCircuit ladderCircuit(FilterTopology topology, std::vector<FilterElement> elements,
                            std::vector<LadderBranch> ladder, long double termination) {
    FilterCircuit c;
    c.topology = topology;
    c.elements = std::move(elements);
    c.ladder = std::move(ladder);
    c.termination = termination;
    return c;
}

LadderBranch along(int element) { return {Placement::Series, Form::Single, element}; }
LadderBranch across(int element) { return {Placement::Shunt, Form::Single, element}; }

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
    return ladderCircuit(FilterTopology::LowPassLadder,
                         {capacitor(1), inductor(1), capacitor(2), inductor(2), capacitor(3)},
                         {across(0), along(1), across(2), along(3), across(4)}, termination);
}

FilterCircuit ellipticLadder(long double termination) {
    // The elements in the order of the normalised tables: C1, L1, C2, C3, L2, C4, C5.
    return ladderCircuit(
        FilterTopology::EllipticLadder,
        {capacitor(1), inductor(1), capacitor(2), capacitor(3), inductor(2), capacitor(4), capacitor(5)},
        {across(0),
         {Placement::Series, Form::ParallelPair, 1, 2},
         across(3),
         {Placement::Series, Form::ParallelPair, 4, 5},
         across(6)},
        termination);
}

FilterCircuit bandPassLadder(long double termination) {
    FilterCircuit c = ladderCircuit(FilterTopology::BandPassLadder, {}, {}, termination);
    for (int n = 1; n <= 5; ++n) {
        c.elements.push_back(capacitor(n));
        c.elements.push_back(inductor(n));
        // Resonators 1, 3, 5 in series, 2 and 4 across the line.
        const int l = 2 * n - 1, cap = 2 * n - 2;
        if (n % 2 == 1)
            c.ladder.push_back({Placement::Series, Form::SeriesPair, l, cap});
        else
            c.ladder.push_back({Placement::Shunt, Form::ParallelPair, l, cap});
    }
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

PassBand passBand(const FilterCircuit& filter) {
    if (filter.topology == FilterTopology::BandPassLadder)
        return {filter.frequency - filter.bandwidth / 2, filter.frequency + filter.bandwidth / 2};
    const bool highPass =
        !filter.ladder.empty() &&
        filter.elements.at(static_cast<size_t>(filter.ladder.front().first)).kind == ElementKind::Capacitor &&
        filter.ladder.front().placement == Placement::Series;
    if (highPass) return {filter.frequency, 4 * filter.frequency};
    return {0, filter.frequency};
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
