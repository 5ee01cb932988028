// The op-amp, regulator, class-E and radio-horizon calculators driven through tellurix-drive.
#include "calculators/kit/unit_state.h"
#include "calculators/location/radio_horizon_frame.h"
#include "gui/drive_helpers.h"

#include <gtest/gtest.h>

namespace tx::test {
namespace {

const QStringList kInverting{"edRin_inv", "edRf_inv", "edVin_inv", "edVout_inv", "stGain_inv"};
const QStringList kNonInverting{"edRin_ninv", "edrf_ninv", "edVin_ninv", "edvout_ninv", "stGain_ninv"};

TEST(OpAmpFrame, EachStageFindsItsEmptyQuantity) {
    const QJsonObject r = drive("Opamps", steps(R"([
        {"select": {"cboRin_inv": 1, "cboRf_inv": 1, "cboRin_ninv": 1, "cboRf_ninv": 1}},
        {"set": {"edRin_inv": "10", "edRf_inv": "100", "edVin_inv": "0.5"}}, {"click": "btnInv"},
        {"set": {"edRin_ninv": "10", "edrf_ninv": "100", "edVin_ninv": "0.5"}}, {"click": "btnNinv"}])"));
    EXPECT_EQ(texts(r, kInverting), QStringList({"10", "100", "0.5", "5.000", "10.000"}));
    EXPECT_EQ(texts(r, kNonInverting), QStringList({"10", "100", "0.5", "5.500", "11.000"}));

    const QJsonObject rf = drive("Opamps", steps(R"([
        {"select": {"cboRin_inv": 1, "cboRf_inv": 1}},
        {"set": {"edVout_inv": "5", "edRin_inv": "10", "edVin_inv": "0.5"}}, {"click": "btnInv"}])"));
    EXPECT_EQ(texts(rf, kInverting), QStringList({"10", "100.000", "0.5", "5", "10.000"}));

    // Rin in ohms from Rf in kilohms: written back in the unit of its own box.
    const QJsonObject rin = drive("Opamps", steps(R"([
        {"select": {"cboRf_ninv": 1}},
        {"set": {"edrf_ninv": "100", "edVin_ninv": "0.5", "edvout_ninv": "5.5"}}, {"click": "btnNinv"}])"));
    EXPECT_EQ(texts(rin, kNonInverting), QStringList({"10000.000", "100", "0.5", "5.5", "11.000"}));
}

TEST(OpAmpFrame, NothingEmptyMeansNothingToDo) {
    const QJsonObject r = drive("Opamps", steps(R"([
        {"set": {"edRin_inv": "1", "edRf_inv": "2", "edVin_inv": "3", "edVout_inv": "4"}}, {"click": "btnInv"}])"));
    EXPECT_EQ(texts(r, kInverting), QStringList({"1", "2", "3", "4", ""}));
    EXPECT_TRUE(messageTexts(r).isEmpty());
}

TEST(OpAmpFrame, UnityGainDividesByZeroAndClearKeepsTheUnits) {
    const QJsonObject r = drive("Opamps", steps(R"([
        {"set": {"edrf_ninv": "10", "edVin_ninv": "2", "edvout_ninv": "2"}}, {"click": "btnNinv"}])"));
    EXPECT_EQ(texts(r, {"edRin_ninv", "stGain_ninv"}), QStringList({"INF", "1.000"}));

    const QJsonObject cleared = drive("Opamps", steps(R"([
        {"select": {"cboRf_inv": 2}},
        {"set": {"edRin_inv": "10", "edRf_inv": "100", "edVin_inv": "0.5"}}, {"click": "btnInv"}, {"click": "btnClear_inv"}])"));
    EXPECT_EQ(texts(cleared, kInverting), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(control(cleared, "cboRf_inv")["index"].toInt(), 2);
}

TEST(OpAmpFrame, AUnitBoxWithNothingChosenCountsAsOhms) {
    const QJsonObject r = drive("Opamps", steps(R"([
        {"select": {"cboRin_inv": -1, "cboRf_inv": 1}},
        {"set": {"edRin_inv": "1000", "edRf_inv": "10", "edVin_inv": "2"}}, {"click": "btnInv"}])"));
    EXPECT_EQ(texts(r, {"edVout_inv", "stGain_inv"}), QStringList({"20.000", "10.000"}));
}

TEST(Lm317Frame, FindsTheMissingValue) {
    const struct {
        const char *r1, *r2, *volts;
        const char* edit;
        const char* expected;
    } cases[] = {{"240", "720", "", "edVolts", "5.00"},
                 {"240", "", "12", "edR2", "2064.00"},
                 {"", "2064", "12", "edR1", "240.00"}};
    for (const auto& c : cases) {
        const QJsonObject r =
            drive("LM317 Regulator",
                  QJsonArray{QJsonObject{{"set", QJsonObject{{"edR1", c.r1}, {"edR2", c.r2}, {"edVolts", c.volts}}}},
                             QJsonObject{{"click", "btnCompute"}}});
        EXPECT_EQ(controlText(r, c.edit), c.expected);
        EXPECT_TRUE(messageTexts(r).isEmpty());
    }
}

TEST(Lm317Frame, NeedsExactlyOneEmptyEdit) {
    const QJsonObject full = drive("LM317 Regulator", steps(R"([
        {"set": {"edR1": "240", "edR2": "720"}}, {"click": "btnCompute"}, {"set": {"edR1": "100"}}, {"click": "btnCompute"}])"));
    EXPECT_EQ(texts(full, {"edR1", "edR2", "edVolts"}), QStringList({"100", "720", "5.00"}));

    const QJsonObject two = drive("LM317 Regulator", steps(R"([{"set": {"edVolts": "5"}}, {"click": "btnCompute"}])"));
    EXPECT_EQ(texts(two, {"edR1", "edR2", "edVolts"}), QStringList({"", "", "5"}));
    EXPECT_TRUE(messageTexts(two).isEmpty());

    const QJsonObject cleared = drive(
        "LM317 Regulator", steps(R"([{"set": {"edR1": "1", "edR2": "2", "edVolts": "3"}}, {"click": "btnClear"}])"));
    EXPECT_EQ(texts(cleared, {"edR1", "edR2", "edVolts"}), QStringList({"", "", ""}));
}

const QStringList kClassEResults{"RL", "TotalC", "C1", "C2", "L2", "C3", "C4", "C5", "L3", "L1"};

QJsonObject classEInputs(const char* devices) {
    return {{"txtPower", "5"}, {"txtSupplyVoltage", "12"}, {"txtQ", "5"},      {"txtSatVolt", "0.5"},
            {"txtRDS", "0.1"}, {"txtFreq", "7"},           {"txtCoss", "100"}, {"txtNumDev", devices}};
}

TEST(ClassEFrame, DesignAtSevenMegahertz) {
    const QJsonObject r = drive("Class E Amplifier",
                                QJsonArray{QJsonObject{{"set", classEInputs("1")}}, QJsonObject{{"click", "btnCalc"}}});
    EXPECT_EQ(texts(r, kClassEResults),
              QStringList({QString::fromUtf8("13.665 \u03A9"), "354.268", "254.268", "445.703", "1.553", "869.832",
                           "289.944", "869.832", "0.446", "52.233"}));

    const QJsonObject two = drive(
        "Class E Amplifier", QJsonArray{QJsonObject{{"set", classEInputs("2")}}, QJsonObject{{"click", "btnCalc"}}});
    EXPECT_EQ(controlText(two, "C1"), "154.268");
    EXPECT_EQ(controlText(two, "TotalC"), "354.268");
}

TEST(ClassEFrame, ALoadedQAtOrBelowThePoleOfC2IsRefused) {
    const QJsonObject designed = drive(
        "Class E Amplifier", QJsonArray{QJsonObject{{"set", classEInputs("1")}}, QJsonObject{{"click", "btnCalc"}}});
    for (const char* q : {"1.5", "1.7879", "1.79"}) {
        QJsonObject inputs = classEInputs("1");
        inputs["txtQ"] = q;
        const QJsonObject r = drive(
            "Class E Amplifier", QJsonArray{QJsonObject{{"set", classEInputs("1")}}, QJsonObject{{"click", "btnCalc"}},
                                            QJsonObject{{"set", inputs}}, QJsonObject{{"click", "btnCalc"}}});
        EXPECT_EQ(messageTexts(r), QStringList{"Loaded Q must be greater than 1.79, try again"}) << q;
        EXPECT_EQ(focusName(r), "btnCalc");
        EXPECT_EQ(texts(r, kClassEResults), texts(designed, kClassEResults)) << q;
    }
    QJsonObject inputs = classEInputs("1");
    inputs["txtQ"] = "1.8";
    const QJsonObject r =
        drive("Class E Amplifier", QJsonArray{QJsonObject{{"set", inputs}}, QJsonObject{{"click", "btnCalc"}}});
    EXPECT_TRUE(messageTexts(r).isEmpty());
    EXPECT_NE(controlText(r, "C2"), "0.0");
    EXPECT_FALSE(controlText(r, "C2").startsWith('-'));
}

class RadioHorizonFrame : public ::testing::Test {
protected:
    void SetUp() override { resetUnitStates(); }
    void TearDown() override { resetUnitStates(); }
};

TEST_F(RadioHorizonFrame, DistancesInTheChosenUnits) {
    const QJsonObject km = drive("Radio Horizion", steps(R"([
        {"select": {"cboDistance": 0, "cboHeightUnit": 0}}, {"set": {"edHeight": "100"}}, {"click": "btnCalculate"}])"));
    EXPECT_EQ(controlText(km, "lblResult"),
              "Line of Sight distance = 35.70 Kilometers\nRadio Horizion - Service Range = 41.20 Kilometers");

    const QJsonObject miles = drive("Radio Horizion", steps(R"([
        {"select": {"cboDistance": 2, "cboHeightUnit": 1}}, {"set": {"edHeight": "100"}}, {"click": "btnCalculate"}])"));
    EXPECT_EQ(controlText(miles, "lblResult"),
              "Line of Sight distance = 12.25 Statue Miles\nRadio Horizion - Service Range = 14.13 Statue Miles");
}

TEST_F(RadioHorizonFrame, NoUnitEverChosenMeansKilometresWithoutAName) {
    const QJsonObject r =
        drive("Radio Horizion", steps(R"([{"set": {"edHeight": "100"}}, {"click": "btnCalculate"}])"));
    EXPECT_EQ(controlText(r, "lblResult"), "Line of Sight distance = 35.70 \nRadio Horizion - Service Range = 41.20 ");

    const QJsonObject negative =
        drive("Radio Horizion", steps(R"([{"set": {"edHeight": "-4"}}, {"click": "btnCalculate"}])"));
    EXPECT_EQ(controlText(negative, "lblResult"),
              "Line of Sight distance = NAN \nRadio Horizion - Service Range = NAN ");
}

TEST_F(RadioHorizonFrame, UnitsOutliveResetAndTheFrame) {
    const QJsonObject r = drive("Radio Horizion", steps(R"([
        {"select": {"cboDistance": 1, "cboHeightUnit": 1}}, {"set": {"edHeight": "50"}}, {"click": "btnReset"},
        {"new": true}, {"set": {"edHeight": "100"}}, {"click": "btnCalculate"}])"));
    EXPECT_EQ(control(r, "cboDistance")["index"].toInt(), -1);
    EXPECT_EQ(control(r, "cboHeightUnit")["index"].toInt(), -1);
    // 100 ft = 30.48 m: sqrt(30.48) * 3.57 km = 19.71 km = 10.64 nmi.
    EXPECT_EQ(controlText(r, "lblResult"),
              "Line of Sight distance = 10.64 Nautical Miles\nRadio Horizion - Service Range = 12.28 Nautical Miles");

    const QJsonObject reset = drive("Radio Horizion", steps(R"([
        {"select": {"cboDistance": 1}}, {"set": {"edHeight": "50"}}, {"click": "btnReset"}])"));
    EXPECT_EQ(controlText(reset, "edHeight"), "");
    EXPECT_EQ(control(reset, "cboDistance")["index"].toInt(), -1);
}

}  // namespace
}  // namespace tx::test
