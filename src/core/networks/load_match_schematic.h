#pragma once
// An L-network solution with its load as an LTspice schematic: the template (LoadMatch.asc)
// draws the source (V1, AC 2, behind Rs = R0, so that the node "in" reads 1 V when the match
// is perfect); these are the placeholders that draw the network from "in" to "out" (one node
// without a series part) and the load from "out" to ground as its resistance in series with
// the part of its reactance at f.
#include "core/filters/ltspice_template.h"
#include "core/networks/complex_load_match.h"

#include <complex>
#include <string>

namespace tx {

// "%IMP%" (R0), "%PARTS%" (the network's and the load's symbols and wires), "%START%" and
// "%STOP%" (f/2 and 2f for the AC sweep), "%NAME%".
TemplateReplacements loadMatchReplacements(const LSolution& solution, std::complex<double> load, double f, double r0,
                                           const std::string& name);

}  // namespace tx
