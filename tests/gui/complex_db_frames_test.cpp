// The complex-number and dB calculators driven as a user would through tellurix-drive.
#include "calculators/circuits/complex_frame.h"
#include "calculators/kit/unit_state.h"
#include "gui/drive_helpers.h"

#include <gtest/gtest.h>

namespace tx::test {
namespace {

const QStringList kPolarResult{"edPolarResultMag", "edPolarResultPhaseAngle", "edPolarResultReal",
                               "edPolarResultImaginary"};
const QStringList kRectResult{"edRectResultMag", "edRectResultPhaseAngle", "edRectResultReal", "edRectResultImaginary"};

class ComplexFrame : public ::testing::Test {
protected:
    void SetUp() override { resetUnitStates(); }
    void TearDown() override { resetUnitStates(); }
};

TEST_F(ComplexFrame, EvaluateShowsTheOtherFormOfEachOperand) {
    const QJsonObject r = drive("Complex Numbers", steps(R"([
        {"set": {"edMagA": "10", "edAngleA": "90", "edMagB": "10", "edAngleB": "45"}},
        {"click": "btnPolarA"}, {"click": "btnPolarB"},
        {"set": {"edRealA": "3", "edImaginaryA": "4", "edRealB": "-1", "edImaginaryB": "0"}},
        {"click": "btnRectA"}, {"click": "btnRectB"}])"));
    // The cosine of 90 degrees leaves 6e-16, snapped to zero.
    EXPECT_EQ(texts(r, {"lblRealA", "lblImgA", "lblRealB", "lblImgB"}),
              QStringList({"0.00000", "10.00000", "7.07107", "7.07107"}));
    EXPECT_EQ(texts(r, {"lbllMagnitudewA", "lblPhaseAngleA", "lblMagnitudeB", "lblPhaseAngB"}),
              QStringList({"5.00000", "53.13010", "1.00000", "180.00000"}));
    EXPECT_TRUE(messageTexts(r).isEmpty());
}

TEST_F(ComplexFrame, DecimalCommaLocale) {
    const QJsonObject r = drive("Complex Numbers", steps(R"([
        {"set": {"edRealA": "1,5", "edImaginaryA": "-2"}}, {"click": "btnRectA"}, {"click": "btnRectAdd"},
        {"set": {"edRealB": "1.5"}}, {"click": "btnRectB"}])"),
                                "de_DE");
    EXPECT_EQ(texts(r, {"lbllMagnitudewA", "edRectResultReal", "edRectResultImaginary"}),
              QStringList({"2,50000", "1,50000", "-2,00000"}));
    EXPECT_EQ(messageTexts(r), QStringList{"The value entered for Real is not a numerical value. Try again"});
}

TEST_F(ComplexFrame, ParallelOfResistanceAndCapacitiveReactance) {
    const QJsonObject r = drive("Complex Numbers", steps(R"([
        {"set": {"edRealA": "50", "edImaginaryA": "0", "edRealB": "0", "edImaginaryB": "-50"}},
        {"click": "btnRectA"}, {"click": "btnRectB"}, {"click": "btnRectParallel"}])"));
    EXPECT_EQ(texts(r, kRectResult), QStringList({"35.35534", "-45.00000", "25.00000", "-25.00000"}));
}

TEST_F(ComplexFrame, OperationsBeforeAnyEvaluateWorkOnZero) {
    const QJsonObject r = drive("Complex Numbers", steps(R"([{"click": "btnPolarAdd"}])"));
    EXPECT_EQ(texts(r, kPolarResult), QStringList({"0.00000", "0.00000", "0.00000", "0.00000"}));
}

// Division by a zero B, and the parallel button with A + B = 0, show the error box and
// leave the previous result in place.
TEST_F(ComplexFrame, DivisionByZeroShowsTheErrorAndKeepsTheResult) {
    const QJsonObject r = drive("Complex Numbers", steps(R"([
        {"set": {"edRealA": "1", "edImaginaryA": "0"}}, {"click": "btnRectA"},
        {"click": "btnRectAdd"}, {"click": "btnRectDivide"},
        {"set": {"edRealB": "-1", "edImaginaryB": "0"}}, {"click": "btnRectB"}, {"click": "btnRectParallel"}])"));
    EXPECT_EQ(texts(r, kRectResult), QStringList({"1.00000", "0.00000", "1.00000", "0.00000"}));
    const QJsonArray messages = r["messages"].toArray();
    ASSERT_EQ(messages.size(), 2);
    for (const auto& m : messages) {
        EXPECT_EQ(m.toObject()["kind"].toString(), "error");
        EXPECT_EQ(m.toObject()["text"].toString(), "Division by zero.");
    }
}

TEST_F(ComplexFrame, OperandsSurviveClearAndANewFrame) {
    const QJsonObject r = drive("Complex Numbers", steps(R"([
        {"set": {"edMagA": "2", "edAngleA": "0", "edMagB": "3", "edAngleB": "0"}},
        {"click": "btnPolarA"}, {"click": "btnPolarB"}, {"click": "Button1"},
        {"new": true}, {"click": "btnPolarMultiply"}])"));
    EXPECT_EQ(texts(r, kPolarResult), QStringList({"6.00000", "0.00000", "6.00000", "0.00000"}));
    EXPECT_EQ(texts(r, {"edMagA", "edAngleA", "lblRealA", "lblImgB"}), QStringList({"", "", "", ""}));

    const QJsonObject cleared = drive("Complex Numbers", steps(R"([
        {"set": {"edMagA": "5", "edAngleA": "0"}}, {"click": "btnPolarA"}, {"click": "btnPolarAdd"},
        {"click": "Button1"}, {"click": "btnPolarMultiply"}])"));
    EXPECT_EQ(texts(cleared, {"edMagA", "edAngleA", "lblRealA", "lblImgA"}), QStringList({"", "", "", ""}));
    EXPECT_EQ(controlText(cleared, "edPolarResultMag"), "15.00000");  // 5 x the kept B = 3
}

TEST_F(ComplexFrame, ABadValueKeepsTheStoredOperand) {
    const QJsonObject r = drive("Complex Numbers", steps(R"([
        {"set": {"edRealA": "2", "edImaginaryA": "0"}}, {"click": "btnRectA"},
        {"set": {"edRealA": "7", "edImaginaryA": "x"}}, {"click": "btnRectA"}, {"click": "btnRectAdd"}])"));
    EXPECT_EQ(controlText(r, "edRectResultReal"), "2.00000");
    EXPECT_EQ(controlText(r, "lbllMagnitudewA"), "2.00000");
}

TEST(DbFrame, GainAndLossFollowTheTyping) {
    const QJsonObject r = drive("dB Calculator", steps(R"([{"type": {"edInput": "100", "edGain": "3"}}])"));
    EXPECT_EQ(texts(r, {"edOutput", "edLoss", "lblK"}),
              QStringList({"199.526231", "99.526231", " k factor = 1.995262"}));

    const QJsonObject percent = drive("dB Calculator", steps(R"([
        {"type": {"edInput": "100", "edGain": "-10"}}, {"select": {"cboType": 1}}])"));
    EXPECT_EQ(texts(percent, {"edOutput", "edLoss", "lblK", "lblLoss"}),
              QStringList({"90.000000", "-0.457575", " k factor = -0.100000", "db"}));

    const QJsonObject comma =
        drive("dB Calculator", steps(R"([{"set": {"edInput": "100", "edGain": "1,5"}}])"), "de_DE");
    EXPECT_EQ(controlText(comma, "edOutput"), "141,253754");
}

TEST(DbFrame, AnUnfinishedNumberShowsNaNAndKeepsTheKFactor) {
    const QJsonObject r = drive("dB Calculator", steps(R"([
        {"type": {"edInput": "100", "edGain": "3"}}, {"type": {"edGain": "-"}}])"));
    EXPECT_EQ(texts(r, {"edOutput", "edLoss", "lblK"}), QStringList({"NaN", "NaN", " k factor = 1.995262"}));
    EXPECT_TRUE(messageTexts(r).isEmpty());

    const QJsonObject zero = drive("dB Calculator", steps(R"([{"set": {"edInput": "0", "edGain": "3"}}])"));
    EXPECT_EQ(controlText(zero, "edLoss"), "NAN");
}

TEST(DbFrame, InputUnitOnlyLabelsTheOutput) {
    const QJsonObject r = drive("dB Calculator", steps(R"([
        {"set": {"edInput": "100", "edGain": "3"}}, {"select": {"cboPower": 3}}])"));
    EXPECT_EQ(controlText(r, "lblOutput"), "mW");
    EXPECT_EQ(controlText(r, "edOutput"), "199.526231");
}

TEST(DbFrame, ConverterBetweenWattsAndDbm) {
    const QJsonObject r = drive("dB Calculator", steps(R"([
        {"set": {"edPower": "5"}}, {"click": "Button1"}])"));
    EXPECT_EQ(controlText(r, "eddbm"), "36.990");

    // After watts to dBm a unit change recomputes dBm from the typed number.
    const QJsonObject mw = drive("dB Calculator", steps(R"([
        {"set": {"edPower": "5"}}, {"click": "Button1"}, {"select": {"cboPower1": 3}}])"));
    EXPECT_EQ(controlText(mw, "eddbm"), "6.990");

    // Before any conversion a unit change converts dBm to watts.
    const QJsonObject back = drive("dB Calculator", steps(R"([
        {"set": {"eddbm": "30"}}, {"select": {"cboPower1": 3}}])"));
    EXPECT_EQ(controlText(back, "edPower"), "1000.0000000");

    const QJsonObject cleared = drive("dB Calculator", steps(R"([
        {"set": {"edPower": "5"}}, {"select": {"cboPower1": 3}}, {"click": "Button1"}, {"click": "Button2"},
        {"set": {"edPower": "5"}}, {"click": "Button1"}])"));
    EXPECT_EQ(controlText(cleared, "eddbm"), "36.990");  // Clear went back to watts
    EXPECT_EQ(control(cleared, "cboPower1")["index"].toInt(), 2);
}

TEST(DbFrame, ConverterErrorsGoToTheErrorBox) {
    const QString empty = "'' is not a valid floating point value for Double type.";
    const QJsonObject go = drive("dB Calculator", steps(R"([{"click": "Button1"}])"));
    ASSERT_EQ(go["messages"].toArray().size(), 1);
    EXPECT_EQ(go["messages"][0]["kind"].toString(), "error");
    EXPECT_EQ(go["messages"][0]["text"].toString(), empty);

    const QJsonObject unit =
        drive("dB Calculator", steps(R"([{"set": {"edPower": "2"}}, {"select": {"cboPower1": 0}}])"));
    EXPECT_EQ(messageTexts(unit), QStringList{empty});
    EXPECT_EQ(controlText(unit, "edPower"), "2");

    const QJsonObject bad = drive("dB Calculator", steps(R"([{"set": {"edPower": "5 W"}}, {"click": "Button1"}])"));
    EXPECT_EQ(messageTexts(bad), QStringList{"'5 W' is not a valid floating point value for Double type."});
    EXPECT_EQ(controlText(bad, "eddbm"), "");

    const QJsonObject both =
        drive("dB Calculator", steps(R"([{"set": {"edPower": "1", "eddbm": "7"}}, {"click": "Button1"}])"));
    EXPECT_TRUE(messageTexts(both).isEmpty());
    EXPECT_EQ(texts(both, {"edPower", "eddbm"}), QStringList({"1", "7"}));
}

}  // namespace
}  // namespace tx::test
