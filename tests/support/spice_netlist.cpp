#include "support/spice_netlist.h"

#include "support/ngspice.h"

namespace tx::test {
namespace {

char letter(ElementKind kind) {
    switch (kind) {
        case ElementKind::Capacitor:
            return 'C';
        case ElementKind::Inductor:
            return 'L';
        case ElementKind::Resistor:
            break;
    }
    return 'R';
}

}  // namespace

std::string spiceElements(const Circuit& circuit, long double frequency) {
    const auto node = [&](int n) { return circuit.nodes.at(static_cast<size_t>(n)); };
    std::string lines;
    for (const CircuitElement& e : circuit.elements) {
        const std::string probe = "p_" + e.name, lossy = "q_" + e.name;
        lines += "V_" + e.name + " " + node(e.a) + " " + probe + " 0\n";
        const bool hasLoss = e.kind == ElementKind::Inductor && e.q > 0;
        lines += std::string(1, letter(e.kind)) + "_" + e.name + " " + probe + " " + (hasLoss ? lossy : node(e.b)) +
                 " " + spiceValue(e.value) + "\n";
        if (hasLoss)
            lines += "R_" + e.name + " " + lossy + " " + node(e.b) + " " +
                     spiceValue(6.283185307179586477L * frequency * e.value / e.q) + "\n";
    }
    return lines;
}

std::string spiceNetlist(const Circuit& circuit, long double frequency, long double emf) {
    const auto node = [&](int n) { return circuit.nodes.at(static_cast<size_t>(n)); };
    return "V1 src 0 AC " + spiceValue(emf) + "\nRS src " + node(circuit.source.node) + " " +
           spiceValue(circuit.source.resistance) + "\n" + spiceElements(circuit, frequency) + "RL " +
           node(circuit.load.node) + " 0 " + spiceValue(circuit.load.resistance) + "\n";
}

std::string spiceVectors(const Circuit& circuit) {
    std::string vectors;
    for (size_t n = 1; n < circuit.nodes.size(); ++n) vectors += "v(" + circuit.nodes[n] + ") ";
    for (const CircuitElement& e : circuit.elements) vectors += "i(V_" + e.name + ") ";
    return vectors;
}

}  // namespace tx::test
