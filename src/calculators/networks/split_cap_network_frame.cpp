#include "calculators/networks/split_cap_network_frame.h"

#include "core/networks/split_cap_network.h"
#include "shell/services/dialogs.h"

namespace tx {
namespace {

std::optional<MatchingNetwork> designSplitCap(long double r1, long double r2, long double mhz, long double q) {
    if (!splitCapOrderValid(r1, r2)) {
        ShowMessage("Impedance Error: R2 must be greater thatn R1");
        return std::nullopt;
    }
    if (!splitCapQValid(r1, r2, q)) {
        ShowMessage("Circuit Q out of range:  Value of Q is too LOW, Select a higher value");
        return std::nullopt;
    }
    return computeSplitCapNetwork(r1, r2, mhz, q);
}

}  // namespace

TUserSplitCapNetwork::TUserSplitCapNetwork(QWidget* parent)
    : MatchingNetworkFrame({"TUserSplitCapNetwork",
                            matchingNetworkDescription("R1 < R2"),
                            {"edscn_r1", "edscn_r2", "edscn_freq", "edscn_q", "btnscn_compute", "lblscn_xl",
                             "lblscn_xc1", "lblscn_xc2", "lblscn_l", "lblscn_c1", "lblscn_c2"},
                            "Value of Q",
                            "R1 < R2",
                            "Split Capacitor Network",
                            ":/schematics/split_cap_network.svg",
                            "Arial",
                            {},
                            false,
                            false,
                            designSplitCap},
                           parent) {}

}  // namespace tx
