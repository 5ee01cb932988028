#include "calculators/networks/split_cap_network_frame.h"

#include "core/circuits/designed_circuits.h"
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

// The circuit takes the inputs in double precision, as the designer does.
Circuit splitCapCircuitOf(long double r1, long double r2, long double mhz, long double q) {
    return splitCapCircuit(static_cast<double>(r1), static_cast<double>(r2), static_cast<double>(mhz),
                           static_cast<double>(q));
}

}  // namespace

TUserSplitCapNetwork::TUserSplitCapNetwork(QWidget* parent)
    : MatchingNetworkFrame({.frameName = "TUserSplitCapNetwork",
                            .description = matchingNetworkDescription("R1 < R2"),
                            .names = {.r1 = "edscn_r1",
                                      .r2 = "edscn_r2",
                                      .freq = "edscn_freq",
                                      .fourth = "edscn_q",
                                      .button = "btnscn_compute",
                                      .xl = "lblscn_xl",
                                      .xc1 = "lblscn_xc1",
                                      .xc2 = "lblscn_xc2",
                                      .l = "lblscn_l",
                                      .c1 = "lblscn_c1",
                                      .c2 = "lblscn_c2"},
                            .fourthCaption = "Value of Q",
                            .orderText = "R1 < R2",
                            .networkName = "Split Capacitor Network",
                            .schematic = ":/schematics/split_cap_network.svg",
                            .resultFont = "Arial",
                            .design = designSplitCap,
                            .circuit = splitCapCircuitOf},
                           parent) {}

}  // namespace tx
