#include "calculators/catalogue.h"

#include "calculators/placeholder_frame.h"
#include "calculators/usr_BandPass.h"
#include "calculators/usr_Elliptical.h"
#include "calculators/usr_LowPass.h"
#include "calculators/usr_ClassE.h"
#include "calculators/usr_Complex.h"
#include "calculators/usr_Cores.h"
#include "calculators/usr_LM317.h"
#include "calculators/usr_db.h"
#include "calculators/usr_opamp.h"
#include "calculators/usr_radiohorizion.h"
#include "calculators/usr_LNetwork.h"
#include "calculators/usr_country.h"
#include "calculators/usr_coax.h"
#include "calculators/usr_invertedL.h"
#include "calculators/usr_reverselnetwork.h"
#include "calculators/usr_wireawg.h"

namespace tx {
namespace {

template <typename Frame>
CatalogueEntry frame(const QString& listText) {
    return {listText, [](QWidget* parent) -> QWidget* { return new Frame(parent); }};
}

CatalogueEntry placeholder(const QString& listText) {
    return {listText, [listText](QWidget* parent) -> QWidget* { return new PlaceholderFrame(listText, parent); }};
}

}  // namespace

Catalogue calculatorCatalogue() {
    return {
        placeholder("Active Filters"),
        placeholder("Antenna 1"),
        placeholder("Antenna 2"),
        frame<TUserBandPass>("Band Pass Filter"),
        frame<TUserClassE>("Class E Amplifier"),
        frame<TUserCoax>("Coaxial Cable"),
        frame<TUserComplex>("Complex Numbers"),
        frame<TUserCountry>("Countries"),
        placeholder("Custom Transmission Lines"),
        frame<TUserDB>("dB Calculator"),
        placeholder("Duplexer"),
        frame<TUserElliptical>("Elliptic Filter"),
        placeholder("Hentenna"),
        frame<TUserInvertedL>("Inverted L Network"),
        frame<TUserLNetwork>("L Network"),
        frame<TUserLM317>("LM317 Regulator"),
        frame<TUserLowPass>("Low Pass Filter"),
        placeholder("LPDA Design"),
        placeholder("Mobile Antenna"),
        placeholder("Moxon Antenna"),
        frame<TUserOpAMp>("Opamps"),
        placeholder("Pi Network"),
        frame<TUserRadioHorizion>("Radio Horizion"),
        frame<TUserReverseLNetwork>("Reverse L Network"),
        frame<TUserCores>("RF Toroids"),
        placeholder("Split Capicator"),
        placeholder("SWR"),
        placeholder("Three Element Network"),
        placeholder("Transmission Line Impedance"),
        placeholder("Transmission Line Matching"),
        placeholder("Tuned Circuit"),
        frame<TUserWireAWG>("Wire AWG"),
        placeholder("Yagi Antenna"),
    };
}

}  // namespace tx
