#include "calculators/networks/l_network_frame.h"

namespace tx {

TUserLNetwork::TUserLNetwork(QWidget* parent)
    : MatchingNetworkFrame({.frameName = "TUserLNetwork",
                            .topology = LNetworkTopology::LowPass,
                            .prefix = "ln",
                            .buttonName = "btnln_compute",
                            .orderMessage = "Impedance Error: R1 must be less than R2",
                            .orderText = "R1 < R2",
                            .networkName = "L Network",
                            .schematic = ":/schematics/lnetwork.svg",
                            .resultFont = "Segoe UI"},
                           parent) {}

}  // namespace tx
