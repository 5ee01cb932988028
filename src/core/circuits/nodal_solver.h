#pragma once
// Modified nodal analysis of a Circuit at one frequency (C.-W. Ho, A. E. Ruehli, P. A. Brennan,
// "The modified nodal approach to network analysis", IEEE Trans. Circuits and Systems 22(6),
// 1975): the source is an EMF behind its resistance, written in its Norton form, the load a
// resistance to ground; the node equations Y v = i are solved by complex LU with partial
// pivoting. Phasors are whatever the EMF is (rms for an rms EMF).
#include "core/circuits/circuit.h"

#include <complex>
#include <vector>

namespace tx {

using Phasor = std::complex<double>;

struct CircuitSolution {
    std::vector<Phasor> nodeVoltages;     // by node number; node 0 (ground) is 0
    std::vector<Phasor> elementVoltages;  // by element: V(a) - V(b)
    std::vector<Phasor> elementCurrents;  // by element: from a through it to b
    Phasor sourceCurrent;                 // out of the source into its node
    Phasor loadVoltage;
};

// The element's admittance at `omega` (an inductor with Q > 0 in series with omega L / Q).
Phasor elementAdmittance(const CircuitElement& element, double omega);

// Throws CircuitError for what checkCircuit() refuses, for an element whose admittance is not
// finite at this frequency, and for a singular circuit, naming the node (and the elements on
// it) that an open connection or an exact resonance leaves undetermined.
CircuitSolution solveCircuit(const Circuit& circuit, double frequency, Phasor emf = 1);
// The same into `solution`, whose storage is reused.
void solveCircuit(const Circuit& circuit, double frequency, CircuitSolution& solution, Phasor emf = 1);

}  // namespace tx
