#pragma once
// A matching solution built from parts that can be bought: each part's value snapped to the
// nearest value of an E-series (by ratio), and the SWR those parts give with the load at the
// design frequency.
#include "core/networks/complex_load_match.h"

#include <complex>

namespace tx {

enum class PartSeries { AsDesigned, E12, E24, E96 };

// The solution with each present part's value replaced by the nearest series value (the same
// solution for AsDesigned).
LSolution snappedSolution(const LSolution& solution, PartSeries series);

// The SWR against r0 that the solution gives with the load at f.
double swrAt(const LSolution& solution, std::complex<double> load, double f, double r0);

}  // namespace tx
