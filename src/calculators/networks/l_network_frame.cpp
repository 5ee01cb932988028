#include "calculators/networks/l_network_frame.h"

namespace tx {

TUserLNetwork::TUserLNetwork(QWidget* parent)
    : MatchingNetworkFrame(
          {"TUserLNetwork", LNetworkTopology::LowPass, "ln", "btnln_compute",
           "Impedance Error: R1 must be less than R2", "R1 < R2", "L Network", ":/schematics/lnetwork.svg", "Segoe UI"},
          parent) {}

}  // namespace tx
