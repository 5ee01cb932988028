#include "calculators/networks/inverted_l_network_frame.h"

namespace tx {

TUserInvertedL::TUserInvertedL(QWidget* parent)
    : MatchingNetworkFrame({"TUserInvertedL", LNetworkTopology::InvertedLowPass, "iln", "btnils_compute",
                            "Impedance Error: R2 must be less than R1", "R1 > R2", "Inverted L Network",
                            ":/schematics/inverted_lnetwork.svg", "Arial"},
                           parent) {}

}  // namespace tx
