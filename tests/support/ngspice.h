#pragma once
// Runs circuits through ngspice in batch mode, the independent reference the tests check
// designed circuits against.
#include <optional>
#include <string>
#include <vector>

namespace tx::test {

// One line of ngspice's `wrdata` output: the sweep variable, then each vector's value
// (a complex vector gives its real and imaginary parts).
using SpiceRow = std::vector<double>;

// Runs `elements` (netlist lines, each ending in '\n') with the analysis line (for example
// "ac lin 2901 1e6 30e6") and writes `vectors` (for example "vdb(out)"); returns the rows,
// or nothing when ngspice is not installed or the run fails.
std::optional<std::vector<SpiceRow>> runNgspice(const std::string& name, const std::string& elements,
                                                const std::string& analysis, const std::string& vectors);

// A value written with 17 significant digits, so the netlist holds the design unrounded.
std::string spiceValue(long double value);

}  // namespace tx::test
