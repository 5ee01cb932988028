#include "calculators/networks/pi_network_frame.h"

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
    : MatchingNetworkFrame({"TUserPiNetwork",
                            matchingNetworkDescription("R1 > R2"),
                            {"edpi_r1", "edpi_r2", "edpi_freq", "edpi_db", "btnswr_compute", "lblpi_xl", "lblpi_xc1",
                             "lblpi_xc2", "lblpi_l", "lblpi_c1", "lblpi_c2"},
                            "2nd Harmonic Attenuation dB",
                            "R1 > R2",
                            "Pi Network",
                            ":/schematics/pi_network.svg",
                            "Arial",
                            {},
                            true,
                            false,
                            designPi},
                           parent) {}

}  // namespace tx
