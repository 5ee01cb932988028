#pragma once
// What each element of a designed circuit has to stand when a given power reaches the load:
// the circuit is solved at a 1 V EMF and every voltage and current scaled by sqrt(P / Pload),
// so the power delivered into the load is P whatever the match (at a match it equals the
// source's available power). A matching network is taken at its design frequency; a filter
// over 2,901 points across its pass band, each figure its maximum there and the frequency of
// that maximum (stress peaks near a band edge, not at mid-band). RMS values; peak = sqrt 2 x RMS.
#include "core/circuits/circuit.h"

#include <string>
#include <vector>

namespace tx {

inline constexpr int kStressScanPoints = 2901;

struct ElementStress {
    std::string name;
    ElementKind kind = ElementKind::Capacitor;
    long double value = 0;
    double voltageRms = 0, voltagePeak = 0;  // across the element
    double currentRms = 0;                   // through it
    double power = 0;                        // dissipated: resistors and lossy inductors, else 0
    double voltageFrequency = 0;             // Hz where each maximum lies
    double currentFrequency = 0;
    double powerFrequency = 0;
};

struct CircuitStress {
    double power = 0;                     // W into the load
    double inputVoltage = 0;              // RMS at the source's node, its maximum over the scan
    double loadVoltage = 0;               // RMS across the load
    std::vector<ElementStress> elements;  // in the circuit's order
};

// The frequencies stress is computed at: the design frequency of a matching network; for a
// filter its pass band in 2,900 equal steps from its lower edge, or 2,901 steps up to its upper
// edge when the band starts at 0 Hz.
std::vector<double> stressFrequencies(const Circuit& circuit);

// Throws CircuitError as solveCircuit() does, and for a frequency where no power reaches the
// load ("load"). `watts` must be above 0 and finite (the caller checks it).
CircuitStress componentStress(const Circuit& circuit, double watts);

}  // namespace tx
