#include "calculators/networks/three_element_network_frame.h"

#include "core/circuits/designed_circuits.h"
#include "core/networks/three_element_network.h"

namespace tx {
namespace {

// No range check: R1 >= R2 is computed through to NAN or INF.
std::optional<MatchingNetwork> designThreeElement(long double r1, long double r2, long double mhz, long double q) {
    return computeThreeElementNetwork(r1, r2, mhz, q);
}

// The circuit takes the inputs in double precision, as the designer does.
Circuit threeElementCircuitOf(long double r1, long double r2, long double mhz, long double q) {
    return threeElementCircuit(static_cast<double>(r1), static_cast<double>(r2), static_cast<double>(mhz),
                               static_cast<double>(q));
}

}  // namespace

TUserThreeElement::TUserThreeElement(QWidget* parent)
    : MatchingNetworkFrame(
          {.frameName = "TUserThreeElement",
           .description = matchingNetworkDescription("R1 < R2") + "  Used to match longwire type antennas.",
           .names = {.r1 = "edR1",
                     .r2 = "edR2",
                     .freq = "EdFreq",
                     .fourth = "edQ",
                     .button = "btnCompute",
                     .xl = "lblXL",
                     .xc1 = "lblXC1",
                     .xc2 = "lblXC2",
                     .l = "LBLL",
                     .c1 = "lblC1",
                     .c2 = "lblC2"},
           .fourthCaption = "Value of Q",
           .orderText = "R1 < R2",
           .networkName = "3 Element L Section Network",
           .schematic = ":/schematics/three_element_network.svg",
           .resultFont = "Arial",
           .resultInitial = "  ",
           .nestedGrids = true,
           .design = designThreeElement,
           .circuit = threeElementCircuitOf},
          parent) {}

}  // namespace tx
