#pragma once
// A designed network as one value: its named elements, each between two nodes, the source
// port with its resistance and the load port with its termination, and the frequencies it is
// designed for. Every designer of a matching network, filter branch or output network builds
// one (designed_circuits.h); the nodal solver, the component stress and the tests' netlist
// writer all read it, and so do the schematic labels and the LTspice exports. Filters keep
// their ladder form (FilterCircuit) for the fast sweep; circuitFromLadder() gives the same
// filter in this form.
#include "core/filters/filter_circuit.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tx {

// One part between nodes `a` and `b` (0 is ground), its value in farads, henries or ohms. An
// inductor with q > 0 has the series loss omega L / q; q = 0 is an ideal one.
struct CircuitElement {
    std::string name;  // as on the schematic: "C1", "L2"
    ElementKind kind = ElementKind::Capacitor;
    long double value = 0;
    int a = 0, b = 0;
    double q = 0;
};

// Where the circuit is driven or loaded: a node and the resistance to ground there (the
// source's internal resistance, or the load).
struct CircuitPort {
    int node = 0;
    long double resistance = 0;
};

struct Circuit {
    std::vector<std::string> nodes = {"0"};  // node names by number; node 0 is ground
    std::vector<CircuitElement> elements;    // in the schematic's order
    CircuitPort source, load;
    long double frequency = 0;  // design frequency, Hz
    // The band the circuit is used over, Hz; both equal to `frequency` for a matching network,
    // which works at its design frequency only.
    long double passLow = 0, passHigh = 0;

    // A new node of that name; returns its number.
    int addNode(std::string name);
    void add(std::string name, ElementKind kind, long double value, int a, int b);
    const CircuitElement* find(const std::string& name) const;
    bool isMatchingNetwork() const { return passLow == passHigh; }
};

// What the circuit's own values make impossible to solve, naming the element or node.
class CircuitError : public std::runtime_error {
public:
    CircuitError(std::string subject, const std::string& message)
        : std::runtime_error(message), subject_(std::move(subject)) {}
    const std::string& subject() const { return subject_; }

private:
    std::string subject_;
};

// Throws CircuitError for the first element whose value is 0 or not finite, a port resistance
// that is not finite and above 0, or an element with a node the circuit does not have.
void checkCircuit(const Circuit& circuit);

// The ladder of a filter as nodes: "in" at the source, "out" at the load, "n2", "n3", ... between,
// terminated in the filter's termination at both ends. Its pass band is set by the caller.
Circuit circuitFromLadder(const FilterCircuit& ladder);

// 1 / (2 pi sqrt(L C)) of one of the ladder's resonators (resonators()), Hz, with the values of
// its inductor and capacitor in `parts`, the ladder's Circuit.
long double resonatorFrequency(const Circuit& parts, const FilterCircuit& ladder, const LadderBranch& resonator);

}  // namespace tx
