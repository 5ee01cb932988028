// The pi, split-capacitor, three-element and tuned-circuit calculators as a user drives them:
// the worked examples as printed, the first bad input of each frame, the range refusals that
// change nothing, and the tuned circuit's shown and hidden inputs.
#include "gui/drive_helpers.h"

#include <gtest/gtest.h>

namespace tx::test {
namespace {

struct NetworkFrame {
    const char* calculator;
    QStringList inputs;  // R1, R2, frequency, fourth input
    QString button;
    QStringList results;  // C1, C2, L, XC1, XC2, XL
};

const NetworkFrame kPi{"Pi Network",
                       {"edpi_r1", "edpi_r2", "edpi_freq", "edpi_db"},
                       "btnswr_compute",
                       {"lblpi_c1", "lblpi_c2", "lblpi_l", "lblpi_xc1", "lblpi_xc2", "lblpi_xl"}};
const NetworkFrame kSplit{"Split Capicator",
                          {"edscn_r1", "edscn_r2", "edscn_freq", "edscn_q"},
                          "btnscn_compute",
                          {"lblscn_c1", "lblscn_c2", "lblscn_l", "lblscn_xc1", "lblscn_xc2", "lblscn_xl"}};
const NetworkFrame kThree{"Three Element Network",
                          {"edR1", "edR2", "EdFreq", "edQ"},
                          "btnCompute",
                          {"lblC1", "lblC2", "LBLL", "lblXC1", "lblXC2", "lblXL"}};

// Types the four inputs (R1, R2, frequency, fourth) and clicks Compute.
QJsonArray compute(const NetworkFrame& f, const QStringList& values) {
    QJsonObject set;
    for (int i = 0; i < 4; ++i) set[f.inputs[i]] = values[i];
    return {QJsonObject{{"set", set}}, QJsonObject{{"click", f.button}}};
}

QJsonArray operator+(QJsonArray a, const QJsonArray& b) {
    for (const auto& step : b) a.append(step);
    return a;
}

TEST(MatchingNetworkFrames, ComputeTheWorkedExamples) {
    const struct {
        const NetworkFrame& frame;
        QStringList inputs, results;
    } cases[] = {
        {kPi,
         {"200", "50", "7", "30"},
         {"619.01 pf", "1173.72 pf", "1.19 uh", "36.73 ohms", "19.37 ohms", "52.38 ohms"}},
        {kSplit,
         {"50", "200", "7", "10"},
         {"2262.19 pf", "2239.28 pf", "0.455 uh", "10.05 ohms", "10.15 ohms", "20.00 ohms"}},
        // At VHF the element values keep three significant digits ("0.02 uh" gave SWR 2.4).
        {kSplit,
         {"50", "200", "146", "10"},
         {"108.46 pf", "107.36 pf", "0.0218 uh", "10.05 ohms", "10.15 ohms", "20.00 ohms"}},
        {kThree,
         {"50", "200", "7", "5"},
         {"90.95 pf", "196.90 pf", "7.65 uh", "250.00 ohms", "115.47 ohms", "336.60 ohms"}},
        // Equal impedances: no top capacitor (the formula as written leaves 1.5e-15 ohms at Q 3.3).
        {kSplit,
         {"50", "50", "7", "3.3"},
         {"INF pf", "1500.60 pf", "0.344 uh", "0.00 ohms", "15.15 ohms", "15.15 ohms"}},
        // Three element with R1 > R2: not refused, computed through.
        {kThree, {"200", "50", "7", "5"}, {"22.74 pf", "NAN pf", "NAN uh", "1000.00 ohms", "NAN ohms", "NAN ohms"}},
    };
    for (const auto& c : cases) {
        const auto out = drive(c.frame.calculator, compute(c.frame, c.inputs));
        EXPECT_TRUE(messageTexts(out).isEmpty()) << c.frame.calculator;
        EXPECT_EQ(texts(out, c.frame.results), c.results) << c.frame.calculator;
    }
}

TEST(MatchingNetworkFrames, TheFirstBadInputIsReportedAndFocused) {
    const struct {
        const NetworkFrame& frame;
        QStringList inputs;
        QString message, focus;
    } cases[] = {
        {kPi, {"", "", "", ""}, "Impednace R1 is not a numerical value, try again", "edpi_r1"},
        {kPi, {"200", "50 ohms", "7", "30"}, "Impednace R2 is not a numerical value, try again", "edpi_r2"},
        {kPi, {"200", "50", "7.0.0", "x"}, "Frequency is not a numerical value, try again", "edpi_freq"},
        {kPi, {"200", "50", "7", "30 dB"}, "Q is not a numerical value, try again", "edpi_db"},
        {kSplit, {"x", "200", "7", "10"}, "Impednace R1 is not a numerical value, try again", "edscn_r1"},
        {kSplit, {"50", "200", "7", ""}, "Q is not a numerical value, try again", "edscn_q"},
        {kThree, {"50", "", "7", "5"}, "Impednace R2 is not a numerical value, try again", "edR2"},
        {kThree, {"50", "200", "7", "five"}, "Q is not a numerical value, try again", "edQ"},
    };
    for (const auto& c : cases) {
        const auto out = drive(c.frame.calculator, compute(c.frame, c.inputs));
        EXPECT_EQ(messageTexts(out), QStringList{c.message}) << c.frame.calculator;
        EXPECT_EQ(focusName(out), c.focus) << c.frame.calculator;
    }
}

TEST(MatchingNetworkFrames, RangeRefusalsKeepTheResultsAndTheFocus) {
    const struct {
        const NetworkFrame& frame;
        QStringList good, bad;
        QString message;
    } cases[] = {
        {kPi, {"200", "50", "7", "30"}, {"50", "200", "7", "30"}, "Impedance Error: R1 must be greater thatn R2"},
        {kSplit, {"50", "200", "7", "10"}, {"200", "50", "7", "10"}, "Impedance Error: R2 must be greater thatn R1"},
        {kSplit,
         {"50", "200", "7", "10"},
         {"50", "200", "7", "1.7"},
         "Circuit Q out of range:  Value of Q is too LOW, Select a higher value"},
    };
    for (const auto& c : cases) {
        const auto before = drive(c.frame.calculator, compute(c.frame, c.good));
        const auto out = drive(c.frame.calculator, compute(c.frame, c.good) + compute(c.frame, c.bad));
        EXPECT_EQ(messageTexts(out), QStringList{c.message});
        EXPECT_EQ(focusName(out), c.frame.button);
        EXPECT_EQ(texts(out, c.frame.results), texts(before, c.frame.results)) << c.message.toStdString();
    }
    // The limits themselves pass: equal impedances in the pi, Q equal to Qmin (here 2).
    auto out = drive(kPi.calculator, compute(kPi, {"50", "50", "7", "30"}));
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(controlText(out, "lblpi_xc1"), controlText(out, "lblpi_xc2"));
    out = drive(kSplit.calculator, compute(kSplit, {"50", "250", "7", "2"}));
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(controlText(out, "lblscn_xl"), "125.00 ohms");
}

TEST(MatchingNetworkFrames, StartEmptyAndFollowADecimalCommaLocale) {
    auto out = drive(kThree.calculator, {});
    EXPECT_EQ(texts(out, kThree.results), QStringList(6, "  "));
    out = drive(kPi.calculator, {});
    EXPECT_EQ(texts(out, kPi.results), QStringList(6, ""));

    out = drive(kPi.calculator, compute(kPi, {"200", "50", "7.5", "30"}), "de_DE");
    EXPECT_EQ(messageTexts(out), QStringList{"Frequency is not a numerical value, try again"});
    out = drive(kPi.calculator, compute(kPi, {"200", "50", "7", "30,5"}), "de_DE");
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(controlText(out, "lblpi_xl"), "51,10 ohms");
}

// ---- Tuned circuit ----

const QStringList kTunedEdits{"ed_f", "ed_c", "ed_l", "ed_z"};

QList<bool> shown(const QJsonObject& out) {
    QList<bool> visible;
    for (const QString& name : kTunedEdits) visible << control(out, name)["visible"].toBool();
    return visible;
}

TEST(TunedCircuitFrame, ShowsTheInputsOfEachQuestion) {
    const auto start = drive("Tuned Circuit", {});
    EXPECT_EQ(shown(start), QList<bool>({false, false, false, false}));
    EXPECT_EQ(control(start, "RadioGroup1")["index"].toInt(), -1);
    EXPECT_EQ(controlText(start, "lblMsg"), "  ");
    //                                   ed_f   ed_c   ed_l   ed_z
    const QList<bool> table[] = {{false, true, true, false}, {true, true, false, false}, {true, false, true, false},
                                 {true, false, true, false}, {true, true, false, false}, {true, false, false, true}};
    for (int item = 0; item < 6; ++item) {
        const auto out = drive("Tuned Circuit", {QJsonObject{{"select", QJsonObject{{"RadioGroup1", item}}}}});
        EXPECT_EQ(shown(out), table[item]) << item;
    }
}

TEST(TunedCircuitFrame, AnswersTheWorkedExamples) {
    const struct {
        int item;
        QJsonObject inputs;
        QString answer;
    } cases[] = {
        {0,
         {{"ed_c", "100"}, {"ed_l", "10"}},
         "The resonant frequency of this circuit is 5.032921 Mhz\nwith an impedeance of: 316.22777 ohms\n"
         "Given a capacitance of: 100.00000 pf\n  and an inductance of: 10.00000 uH"},
        {1,
         {{"ed_c", "100"}, {"ed_f", "7"}},
         "The inductance required to resonate a circuit at 7.000000 Mhz with\n100.00000 pf of capacitance is "
         "5.16945 uh\nresulting in a circuit impedeance of 227.36420 ohms"},
        {2,
         {{"ed_l", "5"}, {"ed_f", "7"}},
         "The capacitance required to resonate a circuit at 7.000000 Mhz with\n5.00000 uh of inductance is "
         "103.38896 pf\nresulting in a circuit impedeance of 219.91149 ohms"},
        {3, {{"ed_l", "5"}, {"ed_f", "7"}}, "The inductive reactance of this circuit is 219.91149 ohms"},
        {4, {{"ed_c", "100"}, {"ed_f", "7"}}, "The capacitive reactance of this circuit is 227.36420 ohms"},
        {5,
         {{"ed_f", "7"}, {"ed_z", "50.000"}},
         "To resonate a circuit at 7.0000 Mhz with 50 Ohms impedance will require: \nInductance = 1.13682 uh\n"
         "Capicatance = 454.72841 pf"},
    };
    for (const auto& c : cases) {
        const auto out = drive("Tuned Circuit", {QJsonObject{{"select", QJsonObject{{"RadioGroup1", c.item}}}},
                                                 QJsonObject{{"set", c.inputs}}, QJsonObject{{"click", "btnCompute"}}});
        EXPECT_TRUE(messageTexts(out).isEmpty()) << c.item;
        EXPECT_EQ(controlText(out, "lblMsg"), c.answer) << c.item;
    }
}

TEST(TunedCircuitFrame, TheFirstBadInputOfTheQuestionIsReported) {
    const struct {
        int item;
        QJsonObject inputs;
        QString message, focus;
    } cases[] = {
        {0, {}, "Capicatance value is not a numerical value, try again", "ed_c"},
        {0, {{"ed_c", "100"}, {"ed_l", "x"}}, "Inductance value is not a numerical value, try again", "ed_l"},
        {1, {{"ed_c", "100"}, {"ed_f", "7 MHz"}}, "Frequency value is not a numerical value, try again", "ed_f"},
        {5, {{"ed_f", "7"}, {"ed_z", ""}}, "Impedance value is not a numerical value, try again", "ed_z"},
    };
    for (const auto& c : cases) {
        // A good answer first: a failed question leaves it standing.
        const auto out = drive("Tuned Circuit", {QJsonObject{{"select", QJsonObject{{"RadioGroup1", 3}}}},
                                                 QJsonObject{{"set", QJsonObject{{"ed_l", "5"}, {"ed_f", "7"}}}},
                                                 QJsonObject{{"click", "btnCompute"}},
                                                 QJsonObject{{"select", QJsonObject{{"RadioGroup1", c.item}}}},
                                                 QJsonObject{{"set", c.inputs}}, QJsonObject{{"click", "btnCompute"}}});
        EXPECT_EQ(messageTexts(out), QStringList{c.message}) << c.item;
        EXPECT_EQ(focusName(out), c.focus) << c.item;
        EXPECT_EQ(controlText(out, "lblMsg"), "") << c.item;  // emptied by the choice, not by the failure
    }
}

TEST(TunedCircuitFrame, AChoiceEmptiesEveryEditAndTheAnswer) {
    const auto out = drive("Tuned Circuit", steps(R"([
        {"select": {"RadioGroup1": 1}}, {"set": {"ed_c": "100", "ed_f": "0"}}, {"click": "btnCompute"}])"));
    EXPECT_EQ(controlText(out, "lblMsg"),
              "The inductance required to resonate a circuit at 0.000000 Mhz with\n100.00000 pf of capacitance is INF "
              "uh\nresulting in a circuit impedeance of NAN ohms");
    const auto changed = drive("Tuned Circuit", steps(R"([
        {"select": {"RadioGroup1": 1}}, {"set": {"ed_c": "100", "ed_f": "7", "ed_l": "3", "ed_z": "9"}},
        {"click": "btnCompute"}, {"select": {"RadioGroup1": 4}}])"));
    EXPECT_EQ(texts(changed, kTunedEdits + QStringList{"lblMsg"}), QStringList(5, ""));
    // Compute with no question chosen only empties the answer.
    const auto none = drive("Tuned Circuit", steps(R"([{"click": "btnCompute"}])"));
    EXPECT_TRUE(messageTexts(none).isEmpty());
    EXPECT_EQ(controlText(none, "lblMsg"), "");
}

}  // namespace
}  // namespace tx::test
