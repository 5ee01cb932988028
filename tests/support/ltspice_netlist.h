#pragma once
// Reads an LTspice schematic (.asc) and writes the circuit it draws as an ngspice netlist,
// so tests can simulate the schematics the program ships. Knows the symbols those use:
// res, ind, cap, voltage and the ideal OpAmps\opamp (written as a voltage source of very high gain).
#include <string>

namespace tx::test {

// The netlist lines, or throws std::runtime_error naming what it cannot read: an unknown
// symbol or rotation, a wire end or pin that touches nothing, or a wire end that lies inside
// another wire (LTspice would join it there). Nodes take the names of their flags ("0",
// "in", "out"); the others are numbered.
std::string netlistFromSchematic(const std::string& ascText);

}  // namespace tx::test
