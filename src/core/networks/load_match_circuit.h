#pragma once
// An L-network solution with its load as a Circuit, for the component stress: the source port
// "in" (R0), the series part to "out" (the same node without one), the shunt part across the
// source or the load side, and the load's reactance at f as the part from "out" to the load
// port "load" (its resistance R); without reactance the load port is at "out".
#include "core/circuits/circuit.h"
#include "core/networks/complex_load_match.h"

#include <complex>

namespace tx {

// "C1"/"L1" the series part, "C2"/"L2" the shunt part, "CL"/"LL" the load's reactance.
Circuit loadMatchCircuit(const LSolution& solution, std::complex<double> load, double f, double r0);

}  // namespace tx
