// The coaxial-cable, wire-gauge and toroid calculators on a small component database made
// here, driven as a user would through tellurix-drive.
#include "calculators/components/air_coil_frame.h"
#include "calculators/components/coax_frame.h"
#include "calculators/components/cores_frame.h"
#include "calculators/kit/unit_state.h"
#include "calculators/kit/user_actions.h"
#include "data/data_module.h"
#include "gui/component_database.h"
#include "gui/drive_helpers.h"
#include "shell/services/guard.h"
#include "shell/services/scripted_dialogs.h"
#include "widgets/coil_drawing.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tx::test {
namespace {

// Rows in a deliberate order (not alphabetical) to show that lists keep the stored order;
// one type name holds a single quote, one dielectric code is outside the known set, only
// one cable has a velocity factor of its own, one wire resistance is not a number, and the
// core's AL is the round 50 of the worked examples.
constexpr char kFixtureSql[] = R"sql(
CREATE TABLE CoaxTables (Type, Impedance, Dielectric, Capacitance, OD, db_150, db_400, Vmax, Shoeld, VF);
INSERT INTO CoaxTables VALUES
  ('RG-58/U', '53.5', 'PE', '28.8', '0.195', '6.1', '10.8', '1400 V RMS', '95% tinned copper braid', ''),
  ('Ham''s Special', '75', 'XX', '16.2', '0.275', '2.2', '3.7', '300 V RMS', 'Foil', NULL),
  ('LMR-400', '50', 'FE', '23.9', '0.405', '1.5', '2.5', '2500 V DC withstand', 'Tape + braid', '0.85');
CREATE TABLE WireTables (AWG, Diameter_Inches, Diameter_mm, mm2, ohms_1000, ohms_km, amps_wiring, amps_power,
                         max_freq, break_force);
INSERT INTO WireTables VALUES
  ('12', '0.08081', '2.053', '3.309', '1.0', '5.211', '41', '9.33', '4.15 kHz', '190 lbs'),
  ('0000', '0.4600', '11.68', '107.2', '0.04901', '0.1608', '380', '302', '128 Hz', '6149 lbs'),
  ('odd', '', '', '', 'n/a', '', '', '', '', '');
CREATE TABLE cores (PartNumber, AL, OD_IN, OD_MM, ID_IN, ID_MM, HT_IN, HT_MM, FREQ);
INSERT INTO cores VALUES
  ('T-50-2', '50', '0.500', '12.70', '0.303', '7.70', '0.190', '4.83', '2 - 30 MHz'),
  ('FT-37-43', '420', '0.375', '9.53', '0.187', '4.75', '0.125', '3.18', '0.01 - 1 MHz');
)sql";

class ComponentFrames : public ::testing::Test {
protected:
    void SetUp() override { resetUnitStates(); }

    OpenComponentDatabase database_{kFixtureSql};
};

QStringList items(const QJsonObject& result, const QString& combo) {
    QStringList list;
    for (const auto& item : control(result, combo)["items"].toArray()) list << item.toString();
    return list;
}

// --- Coaxial cable ---------------------------------------------------------------------

TEST_F(ComponentFrames, CoaxListsTypesInStoredOrderAndShowsTheChosenCable) {
    const QJsonObject r = drive("Coaxial Cable", steps(R"([{"select": {"cboCoaxType": 0}}])"));
    EXPECT_EQ(items(r, "cboCoaxType"), QStringList({"RG-58/U", "Ham's Special", "LMR-400"}));
    const std::pair<const char*, const char*> expected[] = {
        {"lblcoax_ohms", "53.5"},
        {"lblcoax_diel", "Solid Polyethylene"},
        {"lblcoax_vf", "0.659"},
        {"lblcoax_pf", "28.8"},
        {"lblcoax_od", "0.195"},
        {"lblcoax_db150", "6.1"},
        {"lblcoax_db400", "10.8"},
        {"lblcoax_volts", "1400 V RMS"},
        {"lblcoax_shield", "95% tinned copper braid"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(controlText(r, name), text) << name;
    EXPECT_TRUE(messageTexts(r).isEmpty());
}

// A cable's own velocity factor, not its dielectric's typical 0.800; a row without one
// (RG-58/U above) shows the dielectric's.
TEST_F(ComponentFrames, CoaxShowsTheCablesOwnVelocityFactor) {
    const QJsonObject r = drive("Coaxial Cable", steps(R"([{"select": {"cboCoaxType": 2}}])"));
    EXPECT_EQ(controlText(r, "lblcoax_diel"), "Foam  Polyethylene");
    EXPECT_EQ(controlText(r, "lblcoax_vf"), "0.85");
}

// The quoted name is found (compared as a value), and its unknown dielectric code leaves the
// previous cable's dielectric and velocity factor on display.
TEST_F(ComponentFrames, CoaxTypeWithQuoteIsFoundAndUnknownDielectricKeepsLabels) {
    const QJsonObject r =
        drive("Coaxial Cable", steps(R"([{"select": {"cboCoaxType": 0}}, {"select": {"cboCoaxType": 1}}])"));
    EXPECT_EQ(controlText(r, "lblcoax_ohms"), "75");
    EXPECT_EQ(controlText(r, "lblcoax_shield"), "Foil");
    EXPECT_EQ(controlText(r, "lblcoax_diel"), "Solid Polyethylene");
    EXPECT_EQ(controlText(r, "lblcoax_vf"), "0.659");
}

TEST_F(ComponentFrames, CoaxStartsEmpty) {
    const QJsonObject r = drive("Coaxial Cable", {});
    EXPECT_EQ(control(r, "cboCoaxType")["index"].toInt(), -1);
    EXPECT_EQ(controlText(r, "lblcoax_ohms"), "");
    EXPECT_EQ(controlText(r, "lblcoax_diel"), "");
}

// A frame created while the component database is not open ends in the error box, and the
// program goes on.
TEST_F(ComponentFrames, FrameWithoutComponentDatabaseShowsTheError) {
    DataModule1().componentDatabase.close();
    ScopedScriptedDialogs scripted;
    QWidget host;
    EXPECT_FALSE(guarded([&] { TUserCoax frame(&host); }));
    ASSERT_EQ(scripted->messages().size(), 1u);
    EXPECT_EQ(scripted->messages()[0].kind, "error");
    EXPECT_TRUE(scripted->messages()[0].text.contains("not open")) << scripted->messages()[0].text.toStdString();
}

// --- Wire gauge ------------------------------------------------------------------------

TEST_F(ComponentFrames, WireCalculatorIsDisabledUntilASizeIsChosen) {
    const QJsonObject before = drive("Wire AWG", {});
    EXPECT_FALSE(control(before, "gbCalc")["enabled"].toBool());
    EXPECT_EQ(items(before, "cboWireAWG"), QStringList({"12", "0000", "odd"}));
    EXPECT_EQ(controlText(before, "lblawg_dia_in"), " ");
    EXPECT_EQ(controlText(before, "lblAWG_drop"), "0");
    EXPECT_EQ(control(before, "rgawg_uom")["index"].toInt(), 4);  // Feet

    const QJsonObject after = drive("Wire AWG", steps(R"([{"select": {"cboWireAWG": 1}}])"));
    EXPECT_TRUE(control(after, "gbCalc")["enabled"].toBool());
    const std::pair<const char*, const char*> expected[] = {
        {"lblawg_dia_in", "0.4600"},  {"lblawg_dia_mm", "11.68"},  {"lblawg_mm2", "107.2"},
        {"lblawg_ohmsft", "0.04901"}, {"lblawg_ohmsmt", "0.1608"}, {"lblawg_ampsW", "380"},
        {"lblawg_ampsT", "302"},      {"lblawg_freq", "128 Hz"},   {"lblawg_force", "6149 lbs"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(controlText(after, name), text) << name;
}

// 10 V, 2 A, 100 ft of 1 ohm/1000 ft: 0.20 V lost; 100 m is 328.08 ft: 0.66 V lost.
TEST_F(ComponentFrames, WireVoltageDropInFeetAndMeters) {
    const QJsonObject feet = drive("Wire AWG", steps(R"([{"select": {"cboWireAWG": 0}},
        {"set": {"edawg_V": "10", "edawg_I": "2", "edawg_L": "100"}}, {"click": "btnawg_compute"}])"));
    EXPECT_EQ(controlText(feet, "lblAWG_drop"), "0.20 Volts");
    EXPECT_EQ(controlText(feet, "lblawg_vload"), "9.80 Volts");

    const QJsonObject meters = drive("Wire AWG", steps(R"([{"select": {"cboWireAWG": 0}}, {"select": {"rgawg_uom": 0}},
        {"set": {"edawg_V": "10", "edawg_I": "2", "edawg_L": "100"}}, {"click": "btnawg_compute"}])"));
    EXPECT_EQ(controlText(meters, "lblAWG_drop"), "0.66 Volts");
    EXPECT_EQ(controlText(meters, "lblawg_vload"), "9.34 Volts");
}

// The database writes "1.0"; a decimal-comma user still gets a result, printed with a comma.
TEST_F(ComponentFrames, WireVoltageDropWithDecimalComma) {
    const QJsonObject r = drive("Wire AWG", steps(R"([{"select": {"cboWireAWG": 0}},
        {"set": {"edawg_V": "10", "edawg_I": "2,5", "edawg_L": "100"}}, {"click": "btnawg_compute"}])"),
                                "de_DE");
    EXPECT_EQ(controlText(r, "lblAWG_drop"), "0,25 Volts");
    EXPECT_EQ(controlText(r, "lblawg_vload"), "9,75 Volts");
}

TEST_F(ComponentFrames, WireResistanceThatIsNotANumberEndsInTheErrorBox) {
    const QJsonObject r = drive("Wire AWG", steps(R"([{"select": {"cboWireAWG": 2}},
        {"set": {"edawg_V": "10", "edawg_I": "2", "edawg_L": "100"}}, {"click": "btnawg_compute"}])"));
    ASSERT_EQ(r["messages"].toArray().size(), 1);
    EXPECT_EQ(r["messages"][0]["kind"].toString(), "error");
    EXPECT_EQ(r["messages"][0]["text"].toString(), "The wire resistance \"n/a\" is not a numerical value.");
    EXPECT_EQ(controlText(r, "lblAWG_drop"), "0");
}

// --- RF toroids ------------------------------------------------------------------------

TEST_F(ComponentFrames, ToroidCalculationsNeedACore) {
    const QJsonObject r = drive("RF Toroids", steps(R"([{"type": {"edF1": "7"}}, {"type": {"edL1": "10"}},
        {"click": "btnCalculate"}, {"set": {"edf1_lc": "7", "edz1_lc": "50", "edz2_lc": "200"}}, {"click": "btnCalc_LC"}])"));
    EXPECT_EQ(messageTexts(r), QStringList({"You must select a core type", "You must select a core type"}));
    EXPECT_EQ(controlText(r, "edC1"), "");
    EXPECT_EQ(controlText(r, "edl1_lc"), "");
}

TEST_F(ComponentFrames, ToroidShowsTheCoreData) {
    const QJsonObject before = drive("RF Toroids", {});
    EXPECT_EQ(items(before, "cboCores"), QStringList({"T-50-2", "FT-37-43"}));
    EXPECT_EQ(control(before, "cboCores")["index"].toInt(), -1);
    EXPECT_EQ(controlText(before, "txtPN"), "  ");
    EXPECT_EQ(controlText(before, "lblxl1"), "   ");

    const QJsonObject r = drive("RF Toroids", steps(R"([{"select": {"cboCores": 1}}])"));
    const std::pair<const char*, const char*> expected[] = {
        {"txtPN", "FT-37-43"},     {"txtAL", "420"},          {"txtOD", "0.375 / 9.53"},
        {"txtID", "0.187 / 4.75"}, {"txtHT", "0.125 / 3.18"}, {"txtApp", "0.01 - 1 MHz"},
        {"lblType1", "FT-37-43"},  {"lblType2", "FT-37-43"},  {"lblType3", "FT-37-43"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(controlText(r, name), text) << name;
    EXPECT_EQ(double(CoreAL()), 420.0);
}

// AL = 50: F 7 and L 10 give C 51.69, Z 439.82 and 14.14 turns; 20 turns alone give 20 uH
// and leave the untouched edits empty.
TEST_F(ComponentFrames, ToroidResonanceWorkedExamples) {
    const QJsonObject r = drive("RF Toroids", steps(R"([{"select": {"cboCores": 0}},
        {"type": {"edF1": "7"}}, {"type": {"edL1": "10"}}, {"click": "btnCalculate"}])"));
    EXPECT_EQ(controlText(r, "edF1"), "7.00");
    EXPECT_EQ(controlText(r, "edL1"), "10.00");
    EXPECT_EQ(controlText(r, "edC1"), "51.69");
    EXPECT_EQ(controlText(r, "edZ1"), "439.82");
    EXPECT_EQ(controlText(r, "edT1"), "14.14");
    EXPECT_TRUE(messageTexts(r).isEmpty());

    const QJsonObject turns = drive("RF Toroids", steps(R"([{"select": {"cboCores": 0}},
        {"type": {"edT1": "20"}}, {"click": "btnCalculate"}])"));
    EXPECT_EQ(controlText(turns, "edL1"), "20.00");
    EXPECT_EQ(controlText(turns, "edT1"), "20.00");
    EXPECT_EQ(controlText(turns, "edF1"), "");
    EXPECT_EQ(controlText(turns, "edC1"), "");
}

TEST_F(ComponentFrames, ToroidClearSetsTheFiveValuesToZero) {
    const QJsonObject r = drive("RF Toroids", steps(R"([{"select": {"cboCores": 0}},
        {"type": {"edF1": "7"}}, {"type": {"edL1": "10"}}, {"click": "btnCalculate"}, {"click": "btnClear1"},
        {"type": {"edT1": "20"}}, {"click": "btnCalculate"}])"));
    // After the clear only the turns are known: step 6 gives L from T.
    for (const char* name : {"edF1", "edC1", "edZ1"}) EXPECT_EQ(controlText(r, name), "0.00") << name;
    EXPECT_EQ(controlText(r, "edL1"), "20.00");
}

// The core chosen in one frame still counts in the next one, whose list shows no choice.
TEST_F(ComponentFrames, ToroidCoreALOutlivesTheFrame) {
    const QJsonObject r = drive("RF Toroids", steps(R"([{"select": {"cboCores": 0}}, {"new": true},
        {"type": {"edT1": "20"}}, {"click": "btnCalculate"}])"));
    EXPECT_TRUE(messageTexts(r).isEmpty());
    EXPECT_EQ(controlText(r, "edL1"), "20.00");
    EXPECT_EQ(control(r, "cboCores")["index"].toInt(), -1);
    EXPECT_EQ(controlText(r, "txtPN"), "  ");
}

TEST_F(ComponentFrames, ToroidEditExitRefusesWhatIsNotANumber) {
    const struct {
        const char* edit;
        const char* text;
        const char* message;
    } cases[] = {
        {"edF1", "", "Frequency is not a numerical value"},
        {"edL1", "1e", "Inductor is not a numerical value"},
        {"edC1", "abc", "Capicator is not a numerical value"},
        {"edZ1", "50 ohms", "Impedance is not a numerical value"},
        {"edT1", "x", "Turns is not a numerical value"},
    };
    for (const auto& c : cases) {
        const QJsonObject r =
            drive("RF Toroids", {QJsonObject{{"set", QJsonObject{{c.edit, c.text}}}}, QJsonObject{{"leave", c.edit}}});
        EXPECT_EQ(messageTexts(r), QStringList{c.message}) << c.edit;
        EXPECT_EQ(focusName(r), c.edit);
        EXPECT_EQ(controlText(r, c.edit), c.text);
    }
}

// F = 7, Z1 = 50, Z2 = 200 on AL 50; the matching clear leaves the high-pass results.
TEST_F(ComponentFrames, ToroidMatchingNetworksWorkedExample) {
    const QJsonObject r = drive("RF Toroids", steps(R"([{"select": {"cboCores": 0}},
        {"set": {"edf1_lc": "7", "edz1_lc": "50", "edz2_lc": "200"}}, {"click": "btnCalc_LC"}])"));
    const std::pair<const char*, const char*> expected[] = {
        {"edl1_lc", "1.97"},    {"edC1_LC", "196.90"}, {"edT1_LC", "6.28"}, {"lblxl1", "86.60Ω"},
        {"lblxc1", "115.47Ω"},  {"edf1_cl", "7"},      {"edz1_cl", "50"},   {"edz2_cl", "200"},
        {"edL1_cl", "2.63"},    {"edc1_cl", "262.54"}, {"edt1_cl", "7.25"}, {"lblxl_cl", "115.47Ω"},
        {"lblxc_cl", "86.60Ω"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(controlText(r, name), QString::fromUtf8(text)) << name;
    // At 146 MHz the inductances keep three significant digits, not "0.09" and "0.13".
    const QJsonObject vhf = drive("RF Toroids", steps(R"([{"select": {"cboCores": 0}},
        {"set": {"edf1_lc": "146", "edz1_lc": "50", "edz2_lc": "200"}}, {"click": "btnCalc_LC"}])"));
    EXPECT_EQ(texts(vhf, {"edl1_lc", "edC1_LC", "edL1_cl", "edc1_cl"}),
              QStringList({"0.0944", "9.44", "0.126", "12.59"}));

    const QJsonObject cleared = drive("RF Toroids", steps(R"([{"select": {"cboCores": 0}},
        {"set": {"edf1_lc": "7", "edz1_lc": "50", "edz2_lc": "200"}}, {"click": "btnCalc_LC"}, {"click": "btnClear_LC"}])"));
    for (const char* name : {"edf1_lc", "edz1_lc", "edz2_lc", "edl1_lc", "edC1_LC", "edT1_LC"})
        EXPECT_EQ(controlText(cleared, name), "") << name;
    EXPECT_EQ(controlText(cleared, "edL1_cl"), "2.63");
    EXPECT_EQ(controlText(cleared, "lblxl1"), QString::fromUtf8("86.60Ω"));
}

TEST_F(ComponentFrames, ToroidMatchingInputsAreCheckedInOrder) {
    const struct {
        const char* f;
        const char* z1;
        const char* z2;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "50", "200", "Frequency is not a numerical value, try again", "edf1_lc"},
        {"7", "fifty", "200", "Impedance Z1 is not a numerical value, try again", "edz1_lc"},
        {"7", "50", "2OO", "Impedance Z2 is not a numerical value, try again", "edz2_lc"},
    };
    for (const auto& c : cases) {
        QJsonArray s = steps(R"([{"select": {"cboCores": 0}}])");
        s.append(QJsonObject{{"set", QJsonObject{{"edf1_lc", c.f}, {"edz1_lc", c.z1}, {"edz2_lc", c.z2}}}});
        s.append(QJsonObject{{"click", "btnCalc_LC"}});
        const QJsonObject r = drive("RF Toroids", s);
        EXPECT_EQ(messageTexts(r), QStringList{c.message});
        EXPECT_EQ(focusName(r), c.focus);
        EXPECT_EQ(controlText(r, "edl1_lc"), "");
    }
}

// --- Air core coil ---------------------------------------------------------------------

const QStringList kCoilResults{"lblac_l",   "lblac_wheeler", "lblac_wire_len", "lblac_cself",
                               "lblac_srf", "lblac_lapp",    "lblac_q",        "lblac_qest"};

QJsonArray coilSteps(const QJsonObject& values, const QStringList& clicks, const QJsonObject& choices = {}) {
    QJsonArray list;
    if (!choices.isEmpty()) list.append(QJsonObject{{"select", choices}});
    list.append(QJsonObject{{"set", values}});
    for (const QString& button : clicks) list.append(QJsonObject{{"click", button}});
    return list;
}

std::string joined(const QStringList& list) { return list.join(" | ").toStdString(); }

TEST_F(ComponentFrames, AirCoilComputesTheStartingCoil) {
    // Ten turns of 1 mm wire, 25 mm mean diameter, 2 mm pitch, 7 MHz. By hand: Wheeler
    // r^2 N^2 / (9 r + 10 l) = 0.4921^2 * 100 / (4.429 + 7.874) = 1.969 uH; the wire
    // 10 * hypot(pi * 25, 2) = 785.7 mm; Medhurst's 0.46 pF/cm at l/D 0.8 times 2.5 cm = 1.15 pF;
    // 1 / (2 pi sqrt(1.948 uH * 1.15 pF)) = 106.35 MHz; 1.948 / (1 - (7 / 106.35)^2) = 1.956 uH.
    const auto out = drive("Air Core Coil", coilSteps({}, {"btnac_compute"}));
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(joined(texts(out, kCoilResults)),
              "1.948 \u00B5H | 1.969 \u00B5H | 785.7 mm | 1.150 pF | 106.3 MHz | 1.956 \u00B5H | 496 | 245");
    EXPECT_FALSE(control(out, "lblac_note")["visible"].toBool());
}

TEST_F(ComponentFrames, AirCoilTakesTheSameCoilHoweverItIsDescribed) {
    const std::string mean = joined(texts(drive("Air Core Coil", coilSteps({}, {"btnac_compute"})), kCoilResults));
    const struct {
        const char* how;
        QJsonObject values, choices;
    } cases[] = {
        // The former inside the wire: 24 + 1 mm is the 25 mm mean diameter.
        {"former", {{"edac_d", "24"}}, {{"rgac_dkind", 1}}},
        // 10 turns of 1 mm wire over 19 mm end to end: (19 - 1) / 9 = 2 mm pitch.
        {"length", {{"edac_len", "19"}}, {{"rgac_spacing", 0}}},
    };
    for (const auto& c : cases) {
        const auto out = drive("Air Core Coil", coilSteps(c.values, {"btnac_compute"}, c.choices));
        EXPECT_EQ(joined(texts(out, kCoilResults)), mean) << c.how;
    }
}

TEST_F(ComponentFrames, AirCoilInInchesIsTheSameCoil) {
    const std::string inMm = joined(texts(drive("Air Core Coil", coilSteps({}, {"btnac_compute"})), kCoilResults));
    const QJsonArray inches = steps(R"([{"select": {"edac_d_unit": 1, "edac_pitch_unit": 1, "edac_wire_unit": 1}}])");
    auto out = drive("Air Core Coil", inches);
    EXPECT_EQ(texts(out, {"edac_d", "edac_pitch", "edac_wire"}),
              QStringList({"0.984251968504", "0.0787401574803", "0.0393700787402"}));
    EXPECT_EQ(controlText(out, "lblac_l"), "");  // switching computes nothing
    QJsonArray computed = inches;
    computed.append(QJsonObject{{"click", "btnac_compute"}});
    EXPECT_EQ(joined(texts(drive("Air Core Coil", computed), kCoilResults)), inMm);
    // A gauge's diameter is written in the wire's unit: 2.053 mm is 0.0808 in.
    out = drive("Air Core Coil", steps(R"([{"select": {"edac_wire_unit": 1}}, {"select": {"cboac_wire": 1}}])"));
    EXPECT_NEAR(controlText(out, "edac_wire").toDouble(), 2.053 / 25.4, 1e-12);
}

TEST_F(ComponentFrames, AirCoilTurnsForAnInductanceComeBackToTheCoil) {
    const auto out = drive("Air Core Coil", coilSteps({{"edac_l", "1.948"}}, {"btnac_turns"}));
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(controlText(out, "lblac_turns"), "10.00 (10: 1.948 \u00B5H)");
    const auto between = drive("Air Core Coil", coilSteps({{"edac_l", "2.5"}}, {"btnac_turns"}));
    EXPECT_EQ(controlText(between, "lblac_turns"), "12.04 (12: 2.488 \u00B5H)");
}

TEST_F(ComponentFrames, AirCoilGaugesFillTheWireDiameterFromTheTable) {
    auto out = drive("Air Core Coil", {});
    // Only whole gauges from 10 to 30: the table's 0000 and its row that is no gauge are left out.
    EXPECT_EQ(items(out, "cboac_wire"), QStringList({"Other", "AWG 12"}));
    EXPECT_EQ(control(out, "cboac_wire")["index"].toInt(), 0);
    EXPECT_TRUE(control(out, "edac_wire")["enabled"].toBool());
    out = drive("Air Core Coil", coilSteps({{"edac_pitch", "3"}}, {"btnac_compute"}, {{"cboac_wire", 1}}));
    EXPECT_EQ(controlText(out, "edac_wire"), "2.053");
    EXPECT_FALSE(control(out, "edac_wire")["enabled"].toBool());
    const auto typed =
        drive("Air Core Coil", coilSteps({{"edac_pitch", "3"}, {"edac_wire", "2.053"}}, {"btnac_compute"}));
    EXPECT_EQ(joined(texts(out, kCoilResults)), joined(texts(typed, kCoilResults)));
    out = drive("Air Core Coil", steps(R"([{"select": {"cboac_wire": 1}}, {"select": {"cboac_wire": 0}}])"));
    EXPECT_TRUE(control(out, "edac_wire")["enabled"].toBool());
    // The spacing choice opens its own edit.
    out = drive("Air Core Coil", steps(R"([{"select": {"rgac_spacing": 0}}])"));
    EXPECT_TRUE(control(out, "edac_len")["enabled"].toBool());
    EXPECT_FALSE(control(out, "edac_pitch")["enabled"].toBool());
}

TEST_F(ComponentFrames, AirCoilBadInputNamesTheFieldFocusesItAndChangesNothingElse) {
    const struct {
        QJsonObject values, choices;
        const char* button;
        QString message, focus;
    } cases[] = {
        {{{"edac_d", "25 mm"}},
         {},
         "btnac_compute",
         "The value entered for Coil diameter is not a numerical value. Try again",
         "edac_d"},
        {{{"edac_l", ""}},
         {},
         "btnac_turns",
         "The value entered for Wanted inductance is not a numerical value. Try again",
         "edac_l"},
        {{{"edac_d", "0"}}, {}, "btnac_compute", "The coil diameter must be greater than 0", "edac_d"},
        {{{"edac_n", "0"}}, {}, "btnac_compute", "A coil needs at least one turn", "edac_n"},
        {{{"edac_pitch", "0.9"}}, {}, "btnac_compute", "The turns would overlap", "edac_pitch"},
        {{{"edac_pitch", "0.9"}}, {}, "btnac_turns", "The turns would overlap", "edac_pitch"},
        {{{"edac_len", "9"}}, {{"rgac_spacing", 0}}, "btnac_compute", "The turns would overlap", "edac_len"},
        {{{"edac_wire", "0"}}, {}, "btnac_compute", "The wire diameter must be greater than 0", "edac_wire"},
        {{{"edac_f", "106.4"}}, {}, "btnac_compute", "The coil is above its self-resonance here", "edac_f"},
        {{{"edac_f", "0"}}, {}, "btnac_compute", "The working frequency must be greater than 0", "edac_f"},
        {{{"edac_l", "-1"}}, {}, "btnac_turns", "The wanted inductance must be greater than 0", "edac_l"},
        {{}, {{"rgac_spacing", 0}}, "btnac_turns", "The turns for an inductance need the pitch", "edac_len"},
    };
    for (const auto& c : cases) {
        // After a good compute and turns, so that results stand which the refusal must leave.
        QJsonArray before = coilSteps({}, {"btnac_compute", "btnac_turns"});
        for (const auto& step : coilSteps(c.values, {}, c.choices)) before.append(step);
        const auto still = drive("Air Core Coil", before);
        before.append(QJsonObject{{"click", c.button}});
        const auto out = drive("Air Core Coil", before);
        EXPECT_EQ(joined(messageTexts(out)), c.message.toStdString());
        EXPECT_EQ(focusName(out), c.focus) << c.message.toStdString();
        EXPECT_EQ(changedControls(still, out), "") << c.message.toStdString();
    }
}

TEST_F(ComponentFrames, AirCoilOutsideAFormulasRangeSaysWhich) {
    const struct {
        QJsonObject values;
        QString note;  // empty: no note
    } cases[] = {
        {{{"edac_n", "4"}},  // l/D 0.32
         "This coil lies outside the tested range of Wheeler's formula (coils longer than 0.4 D): those values "
         "are approximate"},
        {{{"edac_n", "80"}},  // l/D 6.4
         "This coil lies outside the tested range of the Q estimate (length 0.1 to 5 D): those values are approximate"},
        {{{"edac_n", "1"}, {"edac_pitch", "1.5"}},  // l/D 0.06
         "This coil lies outside the tested range of Wheeler's formula (coils longer than 0.4 D), the "
         "self-capacitance (length 0.1 to 50 D), the Q estimate (length 0.1 to 5 D): those values are approximate"},
        {{{"edac_n", "20"}}, {}},
    };
    for (const auto& c : cases) {
        const auto out = drive("Air Core Coil", coilSteps(c.values, {"btnac_compute"}));
        EXPECT_TRUE(messageTexts(out).isEmpty()) << c.note.toStdString();
        EXPECT_EQ(control(out, "lblac_note")["visible"].toBool(), !c.note.isEmpty()) << c.note.toStdString();
        if (!c.note.isEmpty()) {
            EXPECT_EQ(controlText(out, "lblac_note"), c.note);
        }
    }
}

TEST_F(ComponentFrames, AirCoilDrawingFollowsTheComputedCoil) {
    ScopedScriptedDialogs scripted;  // the refusal's message
    TUserAirCoil frame(nullptr);
    const auto* drawing = frame.findChild<CoilDrawing*>("pbac_coil");
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(std::vector<double>({drawing->meanDiameter(), drawing->length(), drawing->turns()}),
              std::vector<double>({25e-3, 20e-3, 10}));  // the starting coil, before any compute
    setControlText(frame.findChild<QLineEdit*>("edac_d"), "40");
    setControlText(frame.findChild<QLineEdit*>("edac_n"), "5");
    setControlText(frame.findChild<QLineEdit*>("edac_pitch"), "3");
    pressButton(frame.findChild<QPushButton*>("btnac_compute"));
    EXPECT_DOUBLE_EQ(drawing->meanDiameter(), 40e-3);
    EXPECT_DOUBLE_EQ(drawing->length(), 15e-3);
    EXPECT_DOUBLE_EQ(drawing->turns(), 5);
    // A refused coil leaves the drawing as it was.
    setControlText(frame.findChild<QLineEdit*>("edac_n"), "0");
    pressButton(frame.findChild<QPushButton*>("btnac_compute"));
    EXPECT_EQ(scripted->messages().size(), 1u);
    EXPECT_DOUBLE_EQ(drawing->turns(), 5);
}

}  // namespace
}  // namespace tx::test
