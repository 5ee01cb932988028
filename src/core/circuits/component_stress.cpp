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
    // The maxima are kept as squares until the end: no square root per point.
    CircuitSolution s;
    for (const double f : stressFrequencies(circuit)) {
        solveCircuit(circuit, f, s);
        const double loadPower = std::norm(s.loadVoltage) / rl;
        if (!(loadPower > 0))
            throw CircuitError("load", "No power reaches the load at " + std::to_string(f / 1e6) + " MHz");
        const double k2 = watts / loadPower;
        stress.inputVoltage =
            std::max(stress.inputVoltage, k2 * std::norm(s.nodeVoltages[static_cast<size_t>(circuit.source.node)]));
        stress.loadVoltage = std::max(stress.loadVoltage, k2 * std::norm(s.loadVoltage));
        for (size_t i = 0; i < circuit.elements.size(); ++i) {
            ElementStress& e = stress.elements[i];
            raise(e.voltageRms, e.voltageFrequency, k2 * std::norm(s.elementVoltages[i]), f);
            raise(e.currentRms, e.currentFrequency, k2 * std::norm(s.elementCurrents[i]), f);
            const CircuitElement& element = circuit.elements[i];
            if (element.kind == ElementKind::Resistor || (element.kind == ElementKind::Inductor && element.q > 0))
                raise(e.power, e.powerFrequency, k2 * (s.elementVoltages[i] * std::conj(s.elementCurrents[i])).real(),
                      f);
        }
    }
    stress.inputVoltage = std::sqrt(stress.inputVoltage);
    stress.loadVoltage = std::sqrt(stress.loadVoltage);
    for (ElementStress& e : stress.elements) {
        e.voltageRms = std::sqrt(e.voltageRms);
        e.currentRms = std::sqrt(e.currentRms);
        e.voltagePeak = std::sqrt(2.0) * e.voltageRms;
    }
    return stress;
}

}  // namespace tx
