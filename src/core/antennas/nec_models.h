#pragma once
// NEC models of the designs that are plain wires in free space: the Moxon rectangle, the
// Hentenna and the Yagi. Each beam points along +x. Each builder throws
// std::invalid_argument for a design without finite positive dimensions.
#include "core/antennas/moxon.h"
#include "core/antennas/nec_deck.h"

namespace tx {

inline constexpr double kHentennaWireRadius = 0.001;  // metres
inline constexpr double kYagiWireRadius = 0.00625;    // half the 12.5 mm element diameter

// Driver across y at x = 0 with its tails B bent back toward the reflector, reflector
// across at x = -E with its tails D; fed at the driver's centre.
NecModel moxonNecModel(const MoxonDesign& design, double wireDiameterMetres);

// The loop upright in the y-z plane, W wide and H high, the matching section across it at
// height S, fed at its centre.
NecModel hentennaNecModel(double frequency);

// The four elements along y, spaced D1, D2, D3 along x; fed at the driven element's centre.
NecModel yagiNecModel(double frequency);

}  // namespace tx
