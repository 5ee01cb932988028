// The three L-network calculators as a user drives them: results, messages, focus, and the
// rule that a failed click changes nothing.
#include "gui/drive_helpers.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

using test::controlText;
using test::drive;
using test::focusName;
using test::messageTexts;

struct Frame {
    const char* calculator;
    QString p;  // control prefix
    QString button;
    const char* orderMessage;
    bool invertedOrder;
};

const Frame kFrames[] = {
    {"L Network", "ln", "btnln_compute", "Impedance Error: R1 must be less than R2", false},
    {"Reverse L Network", "rln", "btnrln_compute", "Impedance Error: R1 must be less than R2", false},
    {"Inverted L Network", "iln", "btnils_compute", "Impedance Error: R2 must be less than R1", true},
};

QJsonObject inputs(const Frame& f, const QString& r1, const QString& r2, const QString& freq) {
    return {{"set", QJsonObject{{"ed" + f.p + "_r1", r1}, {"ed" + f.p + "_r2", r2}, {"ed" + f.p + "_freq", freq}}}};
}

QJsonObject click(const Frame& f) { return {{"click", f.button}}; }

QStringList results(const QJsonObject& out, const Frame& f) {
    QStringList texts;
    for (const char* q : {"_c1", "_l", "_xc1", "_xl"}) texts << controlText(out, "lbl" + f.p + q);
    return texts;
}

TEST(LNetworkFrames, ComputeTheWorkedExamples) {
    const QStringList lowPass{"196.90 pf", "1.97 uh", "115.47 ohms", "86.60 ohms"};
    auto out = drive("L Network", {inputs(kFrames[0], "50", "200", "7"), click(kFrames[0])});
    EXPECT_EQ(results(out, kFrames[0]), lowPass);
    out = drive("Reverse L Network", {inputs(kFrames[1], "50", "200", "7"), click(kFrames[1])});
    EXPECT_EQ(results(out, kFrames[1]), (QStringList{"262.54 pf", "2.63 uh", "86.60 ohms", "115.47 ohms"}));
    out = drive("Inverted L Network", {inputs(kFrames[2], "200", "50", "7"), click(kFrames[2])});
    EXPECT_EQ(results(out, kFrames[2]), lowPass);
    // At 1296 MHz the inductance keeps three significant digits, not "0.01 uh".
    out = drive("L Network", {inputs(kFrames[0], "50", "200", "1296"), click(kFrames[0])});
    EXPECT_EQ(results(out, kFrames[0]), (QStringList{"1.06 pf", "0.0106 uh", "115.47 ohms", "86.60 ohms"}));
    out = drive("Reverse L Network", {inputs(kFrames[1], "50", "200", "1296"), click(kFrames[1])});
    EXPECT_EQ(results(out, kFrames[1]), (QStringList{"1.42 pf", "0.0142 uh", "86.60 ohms", "115.47 ohms"}));
}

TEST(LNetworkFrames, ReportOnlyTheFirstBadInputAndFocusIt) {
    for (const Frame& f : kFrames) {
        struct Case {
            QString r1, r2, freq, message, focus;
        };
        const Case cases[] = {
            {"", "", "", "Impednace R1 is not a numerical value, try again", "ed" + f.p + "_r1"},
            {"50", " ", "7", "Impednace R2 is not a numerical value, try again", "ed" + f.p + "_r2"},
            {"50", "50", "12 pf", "Frequency is not a numerical value, try again", "ed" + f.p + "_freq"},
            {"50", "50", "1e400", "Frequency is not a numerical value, try again", "ed" + f.p + "_freq"},
        };
        for (const Case& c : cases) {
            const auto out = drive(f.calculator, {inputs(f, c.r1, c.r2, c.freq), click(f)});
            EXPECT_EQ(messageTexts(out), QStringList{c.message}) << f.calculator;
            EXPECT_EQ(focusName(out), c.focus) << f.calculator;
            EXPECT_EQ(results(out, f), (QStringList{"", "", "", ""})) << f.calculator;
        }
    }
}

TEST(LNetworkFrames, AWrongImpedanceOrderKeepsTheResultsAndTheFocus) {
    for (const Frame& f : kFrames) {
        const QString small = "50", large = "200";
        const auto good = f.invertedOrder ? inputs(f, large, small, "7") : inputs(f, small, large, "7");
        const auto wrong = f.invertedOrder ? inputs(f, small, "75", "7") : inputs(f, "75", small, "7");
        const auto before = drive(f.calculator, {good, click(f)});
        const auto out = drive(f.calculator, {good, click(f), wrong, click(f)});
        EXPECT_EQ(messageTexts(out), QStringList{f.orderMessage}) << f.calculator;
        EXPECT_EQ(focusName(out), f.button) << f.calculator;
        EXPECT_EQ(results(out, f), results(before, f)) << f.calculator;
    }
}

TEST(LNetworkFrames, PrintNonFiniteResults) {
    auto out = drive("L Network", {inputs(kFrames[0], "50", "50", "7"), click(kFrames[0])});
    EXPECT_EQ(results(out, kFrames[0]), (QStringList{"0.00 pf", "0.00 uh", "INF ohms", "0.00 ohms"}));
    out = drive("Reverse L Network", {inputs(kFrames[1], "50", "50", "7"), click(kFrames[1])});
    EXPECT_EQ(results(out, kFrames[1]), (QStringList{"INF pf", "INF uh", "0.00 ohms", "INF ohms"}));
    out = drive("L Network", {inputs(kFrames[0], "50", "200", "0"), click(kFrames[0])});
    EXPECT_EQ(results(out, kFrames[0]), (QStringList{"INF pf", "INF uh", "115.47 ohms", "86.60 ohms"}));
    out = drive("L Network", {inputs(kFrames[0], "-50", "200", "7"), click(kFrames[0])});
    EXPECT_EQ(results(out, kFrames[0]), (QStringList{"NAN pf", "NAN uh", "NAN ohms", "NAN ohms"}));
    // Typed non-finite words are numbers too.
    out = drive("L Network", {inputs(kFrames[0], "NAN", "200", "-inf"), click(kFrames[0])});
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(controlText(out, "lblln_c1"), "NAN pf");
}

TEST(LNetworkFrames, FollowADecimalCommaLocale) {
    auto out = drive("L Network", {inputs(kFrames[0], "50", "200", "7.5"), click(kFrames[0])}, "de_DE");
    EXPECT_EQ(messageTexts(out), QStringList{"Frequency is not a numerical value, try again"});
    out = drive("L Network", {inputs(kFrames[0], "50", "200", "7,5"), click(kFrames[0])}, "de_DE");
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(controlText(out, "lblln_xl"), "86,60 ohms");
    EXPECT_EQ(controlText(out, "lblln_c1"), "183,78 pf");
}

}  // namespace
}  // namespace tx
