#pragma once
// Writes a Circuit as an ngspice netlist, so every designed network is simulated from the
// one value the program designs, never from netlist lines written by hand.
#include "core/circuits/circuit.h"

#include <string>

namespace tx::test {

// The elements only, between the circuit's own node names (ground "0"). Each element is
// preceded by a 0-V probe "V_<name>" in series, so i(V_<name>) is its current from its first
// node to its second; an inductor with a finite Q gets the series resistor omega L / Q at
// `frequency` (Hz).
std::string spiceElements(const Circuit& circuit, long double frequency);

// The whole circuit: the EMF `V1 src 0 AC <emf>` behind the source resistance, the elements and
// the load resistance.
std::string spiceNetlist(const Circuit& circuit, long double frequency, long double emf = 1);

// "v(in) v(out) ..." for every node but ground, then "i(V_C1) ..." for every element, in the
// circuit's order.
std::string spiceVectors(const Circuit& circuit);

}  // namespace tx::test
