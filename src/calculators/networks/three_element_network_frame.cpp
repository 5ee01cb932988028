#include "calculators/networks/three_element_network_frame.h"

#include "core/networks/three_element_network.h"

namespace tx {
namespace {

// No range check: R1 >= R2 is computed through to NAN or INF.
std::optional<MatchingNetwork> designThreeElement(long double r1, long double r2, long double mhz, long double q) {
    return computeThreeElementNetwork(r1, r2, mhz, q);
}

}  // namespace

TUserThreeElement::TUserThreeElement(QWidget* parent)
    : MatchingNetworkFrame(
          {"TUserThreeElement",
           matchingNetworkDescription("R1 < R2") + "  Used to match longwire type antennas.",
           {"edR1", "edR2", "EdFreq", "edQ", "btnCompute", "lblXL", "lblXC1", "lblXC2", "LBLL", "lblC1", "lblC2"},
           "Value of Q",
           "R1 < R2",
           "3 Element L Section Network",
           ":/schematics/three_element_network.svg",
           "Arial",
           "  ",
           false,
           true,
           designThreeElement},
          parent) {}

}  // namespace tx
