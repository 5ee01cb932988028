// Every checked input row of every calculator form, walked from the form descriptions in
// the order the frame reads them: a text that is not a number shows the row's own message
// (the first bad row read wins over later bad ones), moves the focus as the row says (into
// the edit, or nowhere) and changes nothing else in the frame.
#include "calculators/catalogue.h"
#include "calculators/kit/calculator_form.h"
#include "core/lines/line_choices.h"
#include "gui/component_database.h"
#include "gui/drive_helpers.h"
#include "shell/services/app_state.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tx::test {
namespace {

// How a frame reads some of its rows: the rows in the order read, the button whose click
// reads them (none: each row is read when the user leaves it), the steps that make them
// readable first (a question picked, a box shown), and the edit left empty where the frame
// computes the one empty edit.
struct Reading {
    QStringList rows;
    QString click;
    QJsonArray before = {};
    QString leaveEmpty = {};
};

QJsonArray select(const QString& control, int index) {
    return {QJsonObject{{"select", QJsonObject{{control, index}}}}};
}

QJsonArray select(const QString& control, int index, const QString& second, int secondIndex) {
    return {QJsonObject{{"select", QJsonObject{{control, index}, {second, secondIndex}}}}};
}

// The rows each read on their own when the user leaves them.
std::vector<Reading> onLeaving(const QStringList& rows, const QJsonArray& before = {}) {
    std::vector<Reading> readings;
    for (const QString& row : rows) readings.push_back({{row}, {}, before});
    return readings;
}

// An op-amp stage solves for its first empty edit (output, input, Rf, Rin) and reads the
// other three in an order of its own.
std::vector<Reading> opAmpStage(const QString& button, const QString& rin, const QString& rf, const QString& vin,
                                const QString& vout) {
    return {{{rin, rf, vin}, button, {}, vout}, {{vout, rin, vin}, button, {}, rf}};
}

// Each catalogue entry with checked input rows and the readings that cover them.
const std::map<QString, std::vector<Reading>>& readings() {
    static const std::map<QString, std::vector<Reading>> table{
        {"Active Filters",
         {{{"edfreq"}, "btnlp_calculate"},
          {{"edfreq", "edBW"}, "btnlp_calculate", select("cboType", 2)}}},  // the band pass reads its bandwidth
        // The winding is read for both buttons; the pitch or the length as the spacing choice says.
        {"Air Core Coil",
         {{{"edac_d", "edac_n", "edac_pitch", "edac_wire", "edac_f"}, "btnac_compute"},
          {{"edac_d", "edac_n", "edac_len", "edac_wire", "edac_f"}, "btnac_compute", select("rgac_spacing", 0)},
          {{"edac_d", "edac_pitch", "edac_wire", "edac_l"}, "btnac_turns"}}},
        {"Antenna 2",
         {{{"edAnt2Lower", "edAnt2Upper", "edAnt2Increment"},
           "btnAnt2Compute",
           select("rgAnt2Type", 0, "gbAnt2UOM", 0)}}},
        // The L pad reads no attenuation; the other pads read all four rows.
        {"Attenuator", {{{"edat_db", "edat_z1", "edat_z2", "edat_power"}, "btnat_compute"}}},
        {"Band Pass Filter", {{{"edZimp", "edFC", "edBW"}, "btnCompute", select("rgFamily", 0)}}},
        {"Class E Amplifier",
         {{{"txtSupplyVoltage", "txtPower", "txtSatVolt", "txtFreq", "txtQ", "txtNumDev", "txtCoss", "txtRDS"},
           "btnCalc"}}},
        {"Complex Numbers",
         {{{"edMagA", "edAngleA"}, "btnPolarA"},
          {{"edMagB", "edAngleB"}, "btnPolarB"},
          {{"edRealA", "edImaginaryA"}, "btnRectA"},
          {{"edRealB", "edImaginaryB"}, "btnRectB"}}},
        {"Countries", {{{"txtSun_Latitude", "txtSun_Longitude"}, "tnln_compute"}}},
        {"Custom Transmission Lines",
         [] {
             auto r = onLeaving({"edCTL_di"}, select("rgctl_user", int(kCustomLineConductors.size())));  // "Other"
             r.push_back({{"edCTL_zo"}, "btnCompute"});
             return r;
         }()},
        {"Duplexer", {{{"edFreq", "edRo"}, "btnCompute", select("rgPoles", 0)}}},
        {"Elliptic Filter", {{{"edFreq", "edRF1"}, "btnCompute"}}},
        {"Hentenna", onLeaving({"edFreq"})},
        {"Inverted L Network", {{{"ediln_r1", "ediln_r2", "ediln_freq"}, "btnils_compute"}}},
        {"L Network", {{{"edln_r1", "edln_r2", "edln_freq"}, "btnln_compute"}}},
        {"LM317 Regulator",
         {{{"edR1", "edR2"}, "btnCompute", {}, "edVolts"},
          {{"edR1", "edVolts"}, "btnCompute", {}, "edR2"},
          {{"edR2", "edVolts"}, "btnCompute", {}, "edR1"}}},
        {"Load Matching", {{{"edlm_r", "edlm_x", "edlm_f", "edlm_r0", "edlm_vf"}, "btnlm_match"}}},
        {"LPDA Design", onLeaving({"edF1", "edFN", "edZO", "edDiameter"})},
        {"Mobile Antenna", {{{"edFreq", "edHeight", "edDiameter_R", "edDiameter_C", "edLength"}, "btnCompute"}}},
        {"Moxon Antenna", {{{"edFreq", "edDiameter"}, "Button1"}}},
        {"Opamps",
         [] {
             auto r = opAmpStage("btnInv", "edRin_inv", "edRf_inv", "edVin_inv", "edVout_inv");
             for (Reading& n : opAmpStage("btnNinv", "edRin_ninv", "edrf_ninv", "edVin_ninv", "edvout_ninv"))
                 r.push_back(std::move(n));
             return r;
         }()},
        // Each line type reads its own inputs, for an analysis and for a synthesis.
        {"PCB Transmission Lines",
         {{{"edpcb_er", "edpcb_h", "edpcb_t", "edpcb_w", "edpcb_f"}, "btnpcb_analyse", select("rgpcb_type", 0)},
          {{"edpcb_er", "edpcb_h", "edpcb_t", "edpcb_z0", "edpcb_f"}, "btnpcb_synth", select("rgpcb_type", 0)},
          {{"edpcb_er", "edpcb_b", "edpcb_t", "edpcb_w", "edpcb_f"}, "btnpcb_analyse", select("rgpcb_type", 1)},
          {{"edpcb_er", "edpcb_h", "edpcb_w", "edpcb_s", "edpcb_f"}, "btnpcb_analyse", select("rgpcb_type", 2)},
          {{"edpcb_er", "edpcb_h", "edpcb_s", "edpcb_z0", "edpcb_f"}, "btnpcb_synth", select("rgpcb_type", 4)}}},
        // The matching networks read the frequency before their fourth input.
        {"Pi Network", {{{"edpi_r1", "edpi_r2", "edpi_freq", "edpi_db"}, "btnswr_compute"}}},
        {"Radio Horizion", {{{"edHeight"}, "btnCalculate"}}},
        // The resonance edits are read as they are left; the matching inputs need a core first.
        {"RF Toroids",
         [] {
             auto r = onLeaving({"edF1", "edL1", "edC1", "edZ1", "edT1"});
             // The core's texts widen the frame: it is laid out again before the rows are filled.
             QJsonArray core = select("cboCores", 0);
             core.append(QJsonObject{{"wait", 20}});
             r.push_back({{"edf1_lc", "edz1_lc", "edz2_lc"}, "btnCalc_LC", core});
             return r;
         }()},
        {"Reverse L Network", {{{"edrln_r1", "edrln_r2", "edrln_freq"}, "btnrln_compute"}}},
        {"SWR", {{{"edswr_Vmax", "edswr_Vmin"}, "bnt_swr_calc"}}},
        {"Standard Values", {{{"edsv_target"}, "btnsv_find"}}},
        {"Split Capicator", {{{"edscn_r1", "edscn_r2", "edscn_freq", "edscn_q"}, "btnscn_compute"}}},
        {"Three Element Network", {{{"edR1", "edR2", "EdFreq", "edQ"}, "btnCompute"}}},
        // Each line type's box is shown by its choice and read by its own button.
        {"Transmission Line Impedance",
         {{{"edTL_coax_id", "edTL_coax_od"}, "btnTL_coax_compute", select("gblt_linetype", 0)},
          {{"edTL_par_dia", "edTL_par_space"}, "btntl_parallel_compute", select("gblt_linetype", 1)},
          {{"edTL_sh_id", "edTL_sh_od", "edTL_sh_sp"}, "btnTL_Shield_Compute", select("gblt_linetype", 2)},
          {{"edTL_pc_th", "edTL_PC_w"}, "btntl_micro_compute", select("gblt_linetype", 3)}}},
        {"Transmission Line Matching",
         [] {
             auto r = onLeaving({"edtlm_vf"}, select("rgtlm_linetype", int(kMatchingLineTypes.size())));  // "Other"
             r.push_back({{"edtlm_rl", "edtlm_zx", "edtlm_zo", "edtlm_freq", "edtlm_z1"}, "tlm_btnCalc"});
             return r;
         }()},
        // Each question shows and reads its two edits.
        {"Tuned Circuit",
         {{{"ed_c", "ed_l"}, "btnCompute", select("RadioGroup1", 0)},
          {{"ed_c", "ed_f"}, "btnCompute", select("RadioGroup1", 1)},
          {{"ed_l", "ed_f"}, "btnCompute", select("RadioGroup1", 2)},
          {{"ed_l", "ed_f"}, "btnCompute", select("RadioGroup1", 3)},
          {{"ed_c", "ed_f"}, "btnCompute", select("RadioGroup1", 4)},
          {{"ed_f", "ed_z"}, "btnCompute", select("RadioGroup1", 5)}}},
        // The voltage-drop inputs open once a wire size is chosen.
        {"Wire AWG", {{{"edawg_V", "edawg_I", "edawg_L"}, "btnawg_compute", select("cboWireAWG", 0)}}},
        {"Yagi Antenna", {{{"edFreq"}, "Button1"}}},
    };
    return table;
}

// The component frames build from a database of one cable, one wire size and one core.
const std::string kComponentSql =
    oneRowComponentSql("('RG-58/U', '53.5', 'PE', '28.8', '0.195', '6.1', '10.8', '1400 V RMS', 'braid', '')",
                       "('12', '0.08081', '2.053', '3.309', '1.0', '5.211', '41', '9.33', '4.15 kHz', '190 lbs')",
                       "('T-50-2', '50', '0.500', '12.70', '0.303', '7.70', '0.190', '4.83', '2 - 30 MHz')");

// Countries reads and stores the home position in the settings file of the test's own home.
class FormInputs : public ::testing::Test {
protected:
    void SetUp() override {
        setUpSharedState();
        QFile::remove(app().paths.configFile);
    }
    void TearDown() override { QFile::remove(app().paths.configFile); }
    OpenComponentDatabase database_{kComponentSql};
};

// The checked input rows of a catalogue entry's form, in row order (none for other frames).
std::vector<form::Input> checkedInputs(const CatalogueEntry& entry) {
    const std::unique_ptr<Calculator> calculator = entry.create(nullptr);
    std::vector<form::Input> rows;
    if (const auto* form = qobject_cast<const CalculatorForm*>(calculator->frame()))
        for (const form::Input* in : form->inputs())
            if (!in->badNumber.isEmpty()) rows.push_back(*in);
    return rows;
}

// So a new frame, or a new checked row, cannot be left out of the table.
TEST_F(FormInputs, TheTableReadsEveryCheckedRowOfEveryForm) {
    std::set<QString> entriesWithRows;
    for (const CatalogueEntry& entry : calculatorCatalogue()) {
        SCOPED_TRACE(entry.listText.toStdString());
        std::set<QString> checked;
        for (const form::Input& row : checkedInputs(entry)) checked.insert(row.name);
        if (checked.empty()) continue;
        entriesWithRows.insert(entry.listText);
        const auto found = readings().find(entry.listText);
        ASSERT_NE(found, readings().end()) << "the form has checked rows but no readings in the table";
        std::set<QString> read;
        for (const Reading& reading : found->second) read.insert(reading.rows.begin(), reading.rows.end());
        const auto names = [](const std::set<QString>& set) { return QStringList(set.begin(), set.end()).join(", "); };
        EXPECT_EQ(names(read).toStdString(), names(checked).toStdString());
    }
    for (const auto& [listText, frameReadings] : readings())
        EXPECT_TRUE(entriesWithRows.count(listText)) << listText.toStdString() << " has no checked rows";
}

QJsonObject withoutControl(QJsonObject controls, const QString& name) {
    controls.remove(name);
    return controls;
}

QJsonArray plus(QJsonArray steps, const QJsonObject& step) {
    steps.append(step);
    return steps;
}

// One case per calculator in the table.
class FormInputRows : public FormInputs, public ::testing::WithParamInterface<std::string> {
protected:
    QString listText() const { return QString::fromStdString(GetParam()); }
};

TEST_P(FormInputRows, EveryCheckedRowReportsItsOwnMessageAndChangesNothingElse) {
    const Catalogue catalogue = calculatorCatalogue();
    const CatalogueEntry* entry = findEntry(catalogue, listText());
    ASSERT_NE(entry, nullptr) << GetParam();
    const std::vector<form::Input> rows = checkedInputs(*entry);
    for (const Reading& reading : readings().at(listText())) {
        for (qsizetype at = 0; at < reading.rows.size(); ++at) {
            const QString& name = reading.rows[at];
            const auto row =
                std::find_if(rows.begin(), rows.end(), [&](const form::Input& in) { return in.name == name; });
            ASSERT_NE(row, rows.end()) << name.toStdString();
            // An empty edit is bad too, except where the frame solves for the empty edit.
            const QStringList badTexts =
                reading.leaveEmpty.isEmpty() ? QStringList{"x", " ", ""} : QStringList{"x", " "};
            for (const QString& bad : badTexts) {
                SCOPED_TRACE(name.toStdString() + " after " + reading.rows.mid(0, at).join(", ").toStdString() +
                             " / '" + bad.toStdString() + "'");
                // The rows read before it are good, it and the rows read after it are bad.
                QJsonObject values;
                for (const form::Input& other : rows) values[other.name] = "1";
                if (!reading.leaveEmpty.isEmpty()) values[reading.leaveEmpty] = "";
                for (qsizetype later = at; later < reading.rows.size(); ++later) values[reading.rows[later]] = bad;
                const QJsonArray filled = plus(reading.before, QJsonObject{{"set", values}});
                const QJsonObject trigger =
                    reading.click.isEmpty() ? QJsonObject{{"leave", name}} : QJsonObject{{"click", reading.click}};
                const QJsonObject before = drive(entry->listText, filled);
                const QJsonObject out = drive(entry->listText, plus(filled, trigger));

                EXPECT_EQ(messageTexts(out).join('\n').toStdString(), row->badNumber.toStdString());
                EXPECT_EQ(focusName(out).toStdString(),
                          (row->onBad == BadNumber::StayPut ? reading.click : name).toStdString());
                EXPECT_EQ(controlText(out, name), row->onBad == BadNumber::ClearAndFocus ? "" : bad);
                EXPECT_EQ(withoutControl(out["controls"].toObject(), name),
                          withoutControl(before["controls"].toObject(), name));
            }
        }
    }
}

std::vector<std::string> tableEntries() {
    std::vector<std::string> entries;
    for (const auto& [listText, frameReadings] : readings()) entries.push_back(listText.toStdString());
    return entries;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FormInputRows, ::testing::ValuesIn(tableEntries()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace tx::test
