#include "calculators/networks/reverse_l_network_frame.h"

namespace tx {

TUserReverseLNetwork::TUserReverseLNetwork(QWidget* parent)
    : MatchingNetworkFrame({"TUserReverseLNetwork", LNetworkTopology::HighPass, "rln", "btnrln_compute",
                            "Impedance Error: R1 must be less than R2", "R1 < R2", "Reverse L Network",
                            ":/schematics/reverse_lnetwork.svg", "Arial"},
                           parent) {}

}  // namespace tx
