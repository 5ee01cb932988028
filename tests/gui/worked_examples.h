#pragma once
// A worked example of every calculator of the catalogue, as a user gives it with the mouse:
// the tests over the whole catalogue (the contract, the circuit tools) start from it.
#include "calculators/kit/user_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tx::test {

// One step of a worked example: an edit's text, or an item of a combo box or radio group.
struct Fill {
    QString name;
    QVariant value;  // QString: the edit's text; int: the item
};

struct Example {
    std::vector<Fill> fills;
    QString compute;  // the button that computes (empty: the frame computes as the inputs change)
};

// A realistic use of every calculator of the catalogue.
inline const std::map<QString, Example>& examples() {
    static const std::map<QString, Example> table{
        {"Active Filters", {{{"cboType", 0}, {"edfreq", "1000"}}, "btnlp_calculate"}},
        {"Air Core Coil",
         {{{"rgac_dkind", 0}, {"edac_d", "30"}, {"edac_n", "12"}, {"edac_pitch", "2.5"}, {"edac_f", "3.6"}},
          "btnac_compute"}},
        {"Antenna 1", {{{"rgbMeasure", 0}, {"rgbWaveLenght", 1}}, ""}},
        {"Antenna 2",
         {{{"rgAnt2Type", 0},
           {"gbAnt2UOM", 0},
           {"edAnt2Lower", "14"},
           {"edAnt2Upper", "14.35"},
           {"edAnt2Increment", "0.05"}},
          "btnAnt2Compute"}},
        {"Attenuator", {{{"rgat_type", 0}, {"edat_db", "10"}, {"cboat_series", 1}}, "btnat_compute"}},
        {"Band Pass Filter", {{{"rgFamily", 0}, {"edFC", "14"}, {"edBW", "1"}, {"edZimp", "50"}}, "btnCompute"}},
        {"Class E Amplifier",
         {{{"txtSupplyVoltage", "12"},
           {"txtPower", "5"},
           {"txtSatVolt", "0.5"},
           {"txtFreq", "7"},
           {"txtQ", "5"},
           {"txtNumDev", "1"},
           {"txtCoss", "100"},
           {"txtRDS", "0.1"}},
          "btnCalc"}},
        {"Coaxial Cable", {{{"cboCoaxType", 0}}, ""}},
        {"Complex Numbers", {{{"edMagA", "10"}, {"edAngleA", "30"}}, "btnPolarA"}},
        {"Countries",
         {{{"cboMiscCountry", 0}, {"txtSun_Latitude", "40.5"}, {"txtSun_Longitude", "-75.25"}}, "tnln_compute"}},
        {"Custom Transmission Lines", {{{"rgctl_user", 0}, {"edCTL_zo", "300"}}, "btnCompute"}},
        {"dB Calculator", {{{"cboPower1", 2}, {"edPower", "100"}}, "Button1"}},
        {"Duplexer", {{{"rgPoles", 0}, {"edFreq", "7"}, {"edRo", "50"}}, "btnCompute"}},
        {"Elliptic Filter", {{{"edFreq", "7"}, {"edRF1", "50"}}, "btnCompute"}},
        {"Hentenna", {{{"edFreq", "14.2"}, {"rgUOM", 0}}, "btnCompute"}},
        {"Inverted L Network", {{{"ediln_r1", "200"}, {"ediln_r2", "50"}, {"ediln_freq", "7"}}, "btnils_compute"}},
        {"L Network", {{{"edln_r1", "50"}, {"edln_r2", "200"}, {"edln_freq", "7"}}, "btnln_compute"}},
        {"Load Matching", {{{"edlm_r", "12"}, {"edlm_x", "-35"}, {"edlm_f", "7.1"}}, "btnlm_match"}},
        {"LM317 Regulator", {{{"edR1", "240"}, {"edR2", "720"}}, "btnCompute"}},
        {"Low Pass Filter", {{{"gbFilter", 1}, {"edFreq", "7"}}, ""}},
        {"LPDA Design", {{{"edF1", "14"}, {"edFN", "30"}}, "btnMake"}},
        {"Mobile Antenna",
         {{{"edFreq", "7.2"}, {"edHeight", "8"}, {"edDiameter_R", "0.5"}, {"edDiameter_C", "2"}, {"edLength", "3"}},
          "btnCompute"}},
        {"Moxon Antenna", {{{"rgUnits", 1}, {"edFreq", "14.15"}, {"edDiameter", "2"}}, "Button1"}},
        {"Opamps", {{{"edRin_ninv", "10"}, {"edrf_ninv", "100"}, {"edVin_ninv", "0.5"}}, "btnNinv"}},
        {"PCB Transmission Lines",
         {{{"rgpcb_type", 0}, {"edpcb_er", "4.3"}, {"edpcb_h", "1.5"}, {"edpcb_w", "2.8"}, {"edpcb_f", "2400"}},
          "btnpcb_analyse"}},
        {"Pi Network",
         {{{"edpi_r1", "50"}, {"edpi_r2", "200"}, {"edpi_freq", "7"}, {"edpi_db", "10"}}, "btnswr_compute"}},
        {"Radio Horizion", {{{"cboDistance", 0}, {"cboHeightUnit", 0}, {"edHeight", "10"}}, "btnCalculate"}},
        {"Reverse L Network", {{{"edrln_r1", "50"}, {"edrln_r2", "200"}, {"edrln_freq", "7"}}, "btnrln_compute"}},
        {"RF Toroids", {{{"cboCores", 0}, {"edF1", "7"}, {"edL1", "2"}}, "btnCalculate"}},
        {"Split Capicator",
         {{{"edscn_r1", "50"}, {"edscn_r2", "200"}, {"edscn_freq", "7"}, {"edscn_q", "10"}}, "btnscn_compute"}},
        {"Standard Values", {{{"cbosv_series", 2}, {"edsv_target", "4.8k"}}, "btnsv_find"}},
        {"SWR", {{{"rgswr_type", 0}, {"edswr_Vmax", "10"}, {"edswr_Vmin", "5"}}, "bnt_swr_calc"}},
        {"Three Element Network", {{{"edR1", "50"}, {"edR2", "200"}, {"EdFreq", "7"}, {"edQ", "5"}}, "btnCompute"}},
        {"Transmission Line Impedance",
         {{{"gblt_linetype", 0}, {"edTL_coax_id", "1"}, {"edTL_coax_od", "3.5"}}, "btnTL_coax_compute"}},
        {"Transmission Line Matching",
         {{{"rgtlm_linetype", 0},
           {"edtlm_rl", "100"},
           {"edtlm_zx", "0"},
           {"edtlm_zo", "50"},
           {"edtlm_z1", "75"},
           {"edtlm_freq", "7"}},
          "tlm_btnCalc"}},
        {"Tuned Circuit", {{{"RadioGroup1", 0}, {"ed_c", "100"}, {"ed_l", "1"}}, "btnCompute"}},
        {"Wire AWG", {{{"cboWireAWG", 0}, {"edawg_V", "12"}, {"edawg_I", "5"}, {"edawg_L", "10"}}, "btnawg_compute"}},
        {"Yagi Antenna", {{{"cboUOM", 0}, {"edFreq", "144"}}, "Button1"}},
    };
    return table;
}

// The example's inputs as a user gives them with the mouse, then its compute button.
inline void workWithMouse(QWidget* frame, const Example& example) {
    for (const Fill& f : example.fills) {
        auto* control = frame->findChild<QWidget*>(f.name);
        ASSERT_NE(control, nullptr) << f.name.toStdString();
        if (f.value.typeId() == QMetaType::QString) {
            setControlText(control, f.value.toString());
            leaveControl(control);
        } else {
            selectControlIndex(control, f.value.toInt());
        }
    }
    if (!example.compute.isEmpty()) pressButton(frame->findChild<QAbstractButton*>(example.compute));
    QApplication::processEvents();
}

}  // namespace tx::test
