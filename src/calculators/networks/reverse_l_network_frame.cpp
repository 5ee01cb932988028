#include "calculators/networks/reverse_l_network_frame.h"

namespace tx {

TUserReverseLNetwork::TUserReverseLNetwork(QWidget* parent)
    : MatchingNetworkFrame({.frameName = "TUserReverseLNetwork",
                            .topology = LNetworkTopology::HighPass,
                            .prefix = "rln",
                            .buttonName = "btnrln_compute",
                            .orderMessage = "Impedance Error: R1 must be less than R2",
                            .orderText = "R1 < R2",
                            .networkName = "Reverse L Network",
                            .schematic = ":/schematics/reverse_lnetwork.svg",
                            .resultFont = "Arial"},
                           parent) {}

}  // namespace tx
