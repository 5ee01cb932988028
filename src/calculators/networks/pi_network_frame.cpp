#include "calculators/networks/pi_network_frame.h"

#include "core/circuits/designed_circuits.h"
#include "core/networks/pi_network.h"
#include "shell/services/dialogs.h"

namespace tx {
namespace {

std::optional<MatchingNetwork> designPi(long double r1, long double r2, long double mhz, long double db) {
    if (!piNetworkOrderValid(r1, r2)) {
        ShowMessage("Impedance Error: R1 must be greater thatn R2");
        return std::nullopt;
    }
    return computePiNetwork(r1, r2, mhz, db);
}

}  // namespace

TUserPiNetwork::TUserPiNetwork(QWidget* parent)
    : MatchingNetworkFrame({.frameName = "TUserPiNetwork",
                            .description = matchingNetworkDescription("R1 > R2"),
                            .names = {.r1 = "edpi_r1",
                                      .r2 = "edpi_r2",
                                      .freq = "edpi_freq",
                                      .fourth = "edpi_db",
                                      .button = "btnswr_compute",
                                      .xl = "lblpi_xl",
                                      .xc1 = "lblpi_xc1",
                                      .xc2 = "lblpi_xc2",
                                      .l = "lblpi_l",
                                      .c1 = "lblpi_c1",
                                      .c2 = "lblpi_c2"},
                            .fourthCaption = "2nd Harmonic Attenuation dB",
                            .orderText = "R1 > R2",
                            .networkName = "Pi Network",
                            .schematic = ":/schematics/pi_network.svg",
                            .resultFont = "Arial",
                            .extendedInputs = true,
                            .design = designPi,
                            .circuit = piNetworkCircuit},
                           parent) {}

}  // namespace tx
