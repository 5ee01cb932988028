#include "core/circuits/circuit.h"

#include "core/filters/bandpass_design.h"

#include <cmath>
#include <utility>

namespace tx {

int Circuit::addNode(std::string name) {
    nodes.push_back(std::move(name));
    return static_cast<int>(nodes.size()) - 1;
}

void Circuit::add(std::string name, ElementKind kind, long double value, int a, int b) {
    elements.push_back({std::move(name), kind, value, a, b, 0});
}

const CircuitElement* Circuit::find(const std::string& name) const {
    for (const CircuitElement& e : elements)
        if (e.name == name) return &e;
    return nullptr;
}

void checkCircuit(const Circuit& circuit) {
    const int nodes = static_cast<int>(circuit.nodes.size());
    for (const CircuitElement& e : circuit.elements) {
        if (!std::isfinite(e.value) || e.value == 0)
            throw CircuitError(e.name, e.name + " has no usable value (0 or not finite)");
        if (e.a < 0 || e.a >= nodes || e.b < 0 || e.b >= nodes || e.a == e.b)
            throw CircuitError(e.name, e.name + " is not connected between two nodes of the circuit");
        if (!(e.q >= 0) || !std::isfinite(e.q)) throw CircuitError(e.name, e.name + " has no usable Q");
    }
    const auto checkPort = [&](const CircuitPort& p, const char* which) {
        if (!(p.resistance > 0) || !std::isfinite(p.resistance))
            throw CircuitError(which, std::string("the ") + which + " resistance is not above 0 and finite");
        if (p.node <= 0 || p.node >= nodes) throw CircuitError(which, std::string("the ") + which + " has no node");
    };
    checkPort(circuit.source, "source");
    checkPort(circuit.load, "load");
}

Circuit circuitFromLadder(const FilterCircuit& ladder) {
    using Placement = LadderBranch::Placement;
    using Form = LadderBranch::Form;
    Circuit c;
    int at = c.addNode("in");
    c.frequency = ladder.frequency;
    const auto place = [&](int index, int a, int b) {
        const FilterElement& e = ladder.elements.at(static_cast<size_t>(index));
        c.add(e.name, e.kind, e.value, a, b);
        c.elements.back().q = e.q;
    };
    const auto fresh = [&] { return c.addNode("n" + std::to_string(c.nodes.size())); };
    for (const LadderBranch& branch : ladder.ladder) {
        const bool series = branch.placement == Placement::Series;
        const int end = series ? fresh() : 0;
        switch (branch.form) {
            case Form::Single:
                place(branch.first, at, end);
                break;
            case Form::ParallelPair:
                place(branch.first, at, end);
                place(branch.second, at, end);
                break;
            case Form::SeriesPair: {
                const int middle = fresh();
                place(branch.second, at, middle);
                place(branch.first, middle, end);
                break;
            }
        }
        if (series) at = end;
    }
    c.nodes[static_cast<size_t>(at)] = "out";
    c.source = {1, ladder.termination};
    c.load = {at, ladder.termination};
    c.passLow = c.passHigh = c.frequency;
    return c;
}

long double resonatorFrequency(const Circuit& parts, const FilterCircuit& ladder, const LadderBranch& resonator) {
    const auto value = [&](int element) {
        const std::string& name = ladder.elements.at(static_cast<size_t>(element)).name;
        const CircuitElement* e = parts.find(name);
        if (!e) throw std::invalid_argument("the circuit has no " + name);
        return e->value;
    };
    return resonantFrequency(value(resonator.first), value(resonator.second));
}

}  // namespace tx
