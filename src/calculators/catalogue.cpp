#include "calculators/catalogue.h"
#include "calculators/antennas/hentenna_frame.h"
#include "calculators/antennas/lpda_frame.h"
#include "calculators/antennas/mobile_frame.h"
#include "calculators/antennas/moxon_frame.h"
#include "calculators/antennas/vertical_antenna_frame.h"
#include "calculators/antennas/wire_lengths_frame.h"
#include "calculators/antennas/yagi_frame.h"

#include "calculators/circuits/attenuator_frame.h"
#include "calculators/circuits/class_e_frame.h"
#include "calculators/circuits/complex_frame.h"
#include "calculators/circuits/db_frame.h"
#include "calculators/circuits/lm317_frame.h"
#include "calculators/circuits/opamp_frame.h"
#include "calculators/components/air_coil_frame.h"
#include "calculators/components/coax_frame.h"
#include "calculators/components/cores_frame.h"
#include "calculators/components/standard_values_frame.h"
#include "calculators/components/wire_awg_frame.h"
#include "calculators/filters/active_filter_frame.h"
#include "calculators/filters/band_pass_frame.h"
#include "calculators/filters/duplexer_frame.h"
#include "calculators/filters/elliptic_frame.h"
#include "calculators/filters/low_pass_frame.h"
#include "calculators/lines/custom_line_frame.h"
#include "calculators/lines/line_matching_frame.h"
#include "calculators/lines/pcb_lines_frame.h"
#include "calculators/lines/swr_frame.h"
#include "calculators/lines/tl_impedance_frame.h"
#include "calculators/location/country_frame.h"
#include "calculators/location/radio_horizon_frame.h"
#include "calculators/networks/inverted_l_network_frame.h"
#include "calculators/networks/l_network_frame.h"
#include "calculators/networks/load_match_frame.h"
#include "calculators/networks/pi_network_frame.h"
#include "calculators/networks/reverse_l_network_frame.h"
#include "calculators/networks/split_cap_network_frame.h"
#include "calculators/networks/three_element_network_frame.h"
#include "calculators/networks/tuned_circuit_frame.h"

#include <QLabel>

namespace tx {
namespace {

// Labels show database fields, file contents and typed values: as text, never as markup
// (an <img> in a cable's name would make the label open that file).
QWidget* withPlainLabels(QWidget* frame) {
    for (QLabel* label : frame->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    return frame;
}

template <typename Frame>
CatalogueEntry frame(const QString& listText) {
    const auto create = [](QWidget* parent) {
        auto* f = new Frame(parent);
        withPlainLabels(f);
        return std::make_unique<Calculator>(f, f->description());
    };
    return {listText, create};
}

}  // namespace

Catalogue calculatorCatalogue() {
    return {
        frame<TUserActiveFilter>("Active Filters"),
        frame<TUserAirCoil>("Air Core Coil"),
        frame<TusrAntenna1>("Antenna 1"),
        frame<TUserAntenna2>("Antenna 2"),
        frame<TUserAttenuator>("Attenuator"),
        frame<TUserBandPass>("Band Pass Filter"),
        frame<TUserClassE>("Class E Amplifier"),
        frame<TUserCoax>("Coaxial Cable"),
        frame<TUserComplex>("Complex Numbers"),
        frame<TUserCountry>("Countries"),
        frame<TUserCustomTransmission>("Custom Transmission Lines"),
        frame<TUserDB>("dB Calculator"),
        frame<TUserDuplexer>("Duplexer"),
        frame<TUserElliptical>("Elliptic Filter"),
        frame<TUserHentenna>("Hentenna"),
        frame<TUserInvertedL>("Inverted L Network"),
        frame<TUserLNetwork>("L Network"),
        frame<TUserLM317>("LM317 Regulator"),
        frame<TUserLoadMatch>("Load Matching"),
        frame<TUserLowPass>("Low Pass Filter"),
        frame<TUserLPDA>("LPDA Design"),
        frame<TUserMobile>("Mobile Antenna"),
        frame<TUserMoxon>("Moxon Antenna"),
        frame<TUserOpAMp>("Opamps"),
        frame<TUserPcbLines>("PCB Transmission Lines"),
        frame<TUserPiNetwork>("Pi Network"),
        frame<TUserRadioHorizion>("Radio Horizion"),
        frame<TUserReverseLNetwork>("Reverse L Network"),
        frame<TUserCores>("RF Toroids"),
        frame<TUserSplitCapNetwork>("Split Capicator"),
        frame<TUserStandardValues>("Standard Values"),
        frame<TUserSWR>("SWR"),
        frame<TUserThreeElement>("Three Element Network"),
        frame<TUserTLImp>("Transmission Line Impedance"),
        frame<TUserTLM>("Transmission Line Matching"),
        frame<TUserTunedCircuit>("Tuned Circuit"),
        frame<TUserWireAWG>("Wire AWG"),
        frame<TUserYagi>("Yagi Antenna"),
    };
}

}  // namespace tx
