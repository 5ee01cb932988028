#include "core/circuits/component_stress.h"

#include "core/circuits/nodal_solver.h"

#include <cmath>

namespace tx {

std::vector<double> stressFrequencies(const Circuit& circuit) {
    if (circuit.isMatchingNetwork()) return {static_cast<double>(circuit.frequency)};
    std::vector<double> f;
    const double low = static_cast<double>(circuit.passLow), high = static_cast<double>(circuit.passHigh);
    constexpr int steps = kStressScanPoints - 1;
    for (int k = 0; k < kStressScanPoints; ++k)
        f.push_back(low > 0 ? low + (high - low) * k / steps : high * (k + 1) / kStressScanPoints);
    return f;
}

CircuitStress componentStress(const Circuit& circuit, double watts) {
    CircuitStress stress;
    stress.power = watts;
    for (const CircuitElement& e : circuit.elements) stress.elements.push_back({e.name, e.kind, e.value});
    const double rl = static_cast<double>(circuit.load.resistance);
    const auto raise = [](double& maximum, double& where, double value, double f) {
        if (value > maximum) {
            maximum = value;
            where = f;
        }
    };
    for (const double f : stressFrequencies(circuit)) {
        const CircuitSolution s = solveCircuit(circuit, f);
        const double loadPower = std::norm(s.loadVoltage) / rl;
        if (!(loadPower > 0))
            throw CircuitError("load", "No power reaches the load at " + std::to_string(f / 1e6) + " MHz");
        const double k = std::sqrt(watts / loadPower);
        stress.inputVoltage =
            std::max(stress.inputVoltage, k * std::abs(s.nodeVoltages[static_cast<size_t>(circuit.source.node)]));
        stress.loadVoltage = std::max(stress.loadVoltage, k * std::abs(s.loadVoltage));
        for (size_t i = 0; i < circuit.elements.size(); ++i) {
            ElementStress& e = stress.elements[i];
            const Phasor v = k * s.elementVoltages[i], current = k * s.elementCurrents[i];
            raise(e.voltageRms, e.voltageFrequency, std::abs(v), f);
            raise(e.currentRms, e.currentFrequency, std::abs(current), f);
            const CircuitElement& element = circuit.elements[i];
            if (element.kind == ElementKind::Resistor || (element.kind == ElementKind::Inductor && element.q > 0))
                raise(e.power, e.powerFrequency, (v * std::conj(current)).real(), f);
        }
    }
    for (ElementStress& e : stress.elements) e.voltagePeak = std::sqrt(2.0) * e.voltageRms;
    return stress;
}

}  // namespace tx
