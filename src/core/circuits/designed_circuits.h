#pragma once
// Each designer's network as a Circuit, its element values those the designer computes (and
// the calculator shows), its ports the resistances it matches or is terminated in.
#include "core/circuits/attenuator_pad.h"
#include "core/circuits/circuit.h"
#include "core/circuits/class_e.h"
#include "core/networks/l_network.h"

namespace tx {

// The L, reverse L and inverted L networks from R1 (source) to R2 (load): elements L and C1.
Circuit lNetworkCircuit(LNetworkTopology topology, double r1, double r2, double frequencyMHz);
// Shunt C1 across R1, series L, shunt C2 across R2.
Circuit piNetworkCircuit(long double r1, long double r2, long double frequencyMHz, long double attenuationDb);
// R1 at the tap across C2, C1 up to the top node that carries the shunt L and R2.
Circuit splitCapCircuit(double r1, double r2, double frequencyMHz, double q);
// Series C1 then series L from R1, shunt C2 across R2.
Circuit threeElementCircuit(double r1, double r2, double frequencyMHz, double q);
// The tank L || C of the tuned circuit (uH, pF) at its resonance, driven from a source of
// `ohms` and loaded with `ohms`.
Circuit tunedCircuit(double inductanceUh, double capacitancePf, double ohms);
// The RF Toroids networks from Z1 up to Z2: series L then shunt C (low-pass), or series C then
// shunt L (high-pass); elements L and C.
Circuit toroidMatchCircuit(bool lowPass, long double fMHz, long double z1, long double z2, long double al);
// A passive filter (low-pass, elliptic, band-pass, or a diplexer branch) with its pass band
// (passBand()).
Circuit filterCircuit(const FilterCircuit& filter);
// The class-E output network: C2 and L2 from the drain (driven through the design's load
// resistance R), then the pi of C3, the trap L3 || C4 and C5 into the 50-ohm antenna.
Circuit classEOutputCircuit(const ClassEDesign& design, double frequencyMHz);

// An attenuator pad, as designed or snapped: R1 ... R4 between "in", "out" and, for a Tee or
// bridged Tee, "mid", driven from Z1 and loaded with Z2. Resistors work at any frequency: the
// circuit's frequency is 0.
Circuit padCircuit(const Pad& pad);

}  // namespace tx
