#include "calculators/networks/inverted_l_network_frame.h"

namespace tx {

TUserInvertedL::TUserInvertedL(QWidget* parent)
    : MatchingNetworkFrame({.frameName = "TUserInvertedL",
                            .topology = LNetworkTopology::InvertedLowPass,
                            .prefix = "iln",
                            .buttonName = "btnils_compute",
                            .orderMessage = "Impedance Error: R2 must be less than R1",
                            .orderText = "R1 > R2",
                            .networkName = "Inverted L Network",
                            .schematic = ":/schematics/inverted_lnetwork.svg",
                            .resultFont = "Arial"},
                           parent) {}

}  // namespace tx
