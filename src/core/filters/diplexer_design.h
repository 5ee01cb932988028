#pragma once
// A diplexer of two complementary ladders from one set of singly-terminated prototype
// coefficients: the low-pass branch has series inductors L1, L3, ... and shunt capacitors
// C2, C4, ...; the high-pass branch series capacitors C1, C3, ... and shunt inductors L2,
// L4, .... Both branches share the input and the corner frequency. Double precision.
#include "core/filters/filter_circuit.h"

#include <array>
#include <vector>

namespace tx {

inline constexpr int kDiplexerPlaces = 9;
using DiplexerCoefficients = std::array<double, kDiplexerPlaces>;

// g1 ... gn of a ladder of n = 3, 5, 7 or 9 elements; empty for another n.
std::vector<double> diplexerPrototype(int poles);

// All nine positions from `g`, for a corner frequency in MHz and the terminations in ohms:
// elements L1, C1, L2, C2, ... L9, C9 in henries and farads.
FilterCircuit designDiplexer(const DiplexerCoefficients& g, double megahertz, double ohms);

enum class DiplexerBranch { LowPass, HighPass };

// One branch of a designed diplexer of `poles` elements as a ladder between the terminations:
// the low-pass branch L1, C2, L3, ..., the high-pass branch C1, L2, C3, ..., odd places in
// series and even places across the line.
FilterCircuit diplexerBranch(const FilterCircuit& diplexer, int poles, DiplexerBranch which);

}  // namespace tx
