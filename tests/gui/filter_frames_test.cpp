// The passive filter designers driven as a user would: the worked examples, the keystroke
// redesign of the low-pass, the component edits and their letter rule, standard values,
// the values kept between frames, and the LTspice export into a private folder.
#include "calculators/filters/band_pass_frame.h"
#include "calculators/filters/elliptic_frame.h"
#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/low_pass_frame.h"
#include "calculators/kit/calculator.h"
#include "calculators/kit/user_actions.h"
#include "core/filters/lowpass_design.h"
#include "gui/drive_helpers.h"
#include "gui/ltspice_folder.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/services/shell_service.h"
#include "widgets/response_chart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tx {
namespace {

using test::control;
using test::controlText;
using test::drive;
using test::driveJson;
using test::focusName;
using test::messageTexts;

// The texts shown to the user, without the recorded input queries.
QStringList shownTexts(const QJsonObject& result) {
    QStringList texts;
    for (const auto& m : result["messages"].toArray())
        if (m.toObject()["kind"].toString() != "input") texts << m.toObject()["text"].toString();
    return texts;
}

// The test listener resets every calculator's unit-level values before each test.
class FilterFrames : public ::testing::Test {};

// ---- Low-pass ----

TEST_F(FilterFrames, LowPassRedesignsOnEveryKeystroke) {
    const QJsonObject r = driveJson(R"({"calculator": "Low Pass Filter", "steps": [
        {"select": {"gbFilter": 1}}, {"type": {"edFreq": "14"}}]})");
    EXPECT_EQ(controlText(r, "lblC1"), "C1: 140.51 pf");
    EXPECT_EQ(controlText(r, "lblL1"), "L1: 0.92 uh");
    EXPECT_EQ(controlText(r, "lblC2"), "C2: 454.73 pf");
    EXPECT_EQ(controlText(r, "lblL2"), "L2: 0.92 uh");
    EXPECT_EQ(controlText(r, "lblC3"), "C3: 140.51 pf");
    EXPECT_TRUE(messageTexts(r).isEmpty());

    // Retyping empties the edit first: one message for the empty text, then a new design.
    const QJsonObject again = driveJson(R"({"calculator": "Low Pass Filter", "steps": [
        {"select": {"gbFilter": 1}}, {"type": {"edFreq": "14"}}, {"type": {"edFreq": "7"}}]})");
    EXPECT_EQ(messageTexts(again), QStringList{"Frequency is not a numerical value, try again"});
    EXPECT_EQ(focusName(again), "edFreq");
    EXPECT_EQ(controlText(again, "lblC1"), "C1: 281.02 pf");
}

// The chart holds the sweep of the design shown, point for point: loss and SWR at each frequency.
TEST_F(FilterFrames, LowPassChartShowsTheSweepOfTheDesign) {
    QWidget host;
    auto* frame = new TUserLowPass(&host);
    frame->findChild<QGroupBox*>("gbFilter")->findChild<QButtonGroup*>()->button(1)->click();
    frame->findChild<QLineEdit*>("edFreq")->setText("14");

    LowPassDesign design;
    design.g = lowPassCoefficients(LowPassType::Butterworth, 0);
    setLowPassFrequency(design, 14);
    ASSERT_TRUE(designLowPass(design));
    ResponseList sweep;
    analyseLadder(design.circuit, sweep);

    const auto* chart = frame->findChild<ResponseChart*>("Chart1");
    const QList<QPointF> loss = chart->lossSeries()->points(), swr = chart->swrSeries()->points();
    ASSERT_EQ(loss.size(), kSweepPoints);
    ASSERT_EQ(swr.size(), kSweepPoints);
    for (qsizetype i = 0; i < kSweepPoints; ++i) {
        const TFrec& r = sweep[static_cast<size_t>(i)];
        ASSERT_TRUE(loss[i].x() == r.Frequency && loss[i].y() == r.loss) << "loss point " << i;
        ASSERT_TRUE(swr[i].x() == r.Frequency && swr[i].y() == r.swr) << "SWR point " << i;
    }
}

// "Around the design" shows the same analysis from half to twice the design frequency; the
// labels and the cut-off still come from the 1 to 30 MHz sweep, and "1–30 MHz" brings it back.
// Without a design there is no frequency to centre on: the chart keeps its span and nothing
// is analysed.
TEST_F(FilterFrames, TheChartSpanChoice) {
    ScopedScriptedDialogs dialogs;
    QWidget host;
    auto* frame = new TUserElliptical(&host);
    const auto* chart = frame->findChild<ResponseChart*>("Chart1");
    const auto span = [&] { return chart->frequencies(); };
    const auto shownFrom = [&] { return chart->lossSeries()->points().front().x(); };
    const auto shownTo = [&] { return chart->lossSeries()->points().back().x(); };
    const auto choose = [&](int item) {
        selectControlIndex(frame->findChild<QWidget*>("rgSpan"), item);
        QApplication::processEvents();
    };
    using Span = std::pair<double, double>;

    choose(1);  // no design yet
    EXPECT_EQ(span(), Span(1, 30));
    EXPECT_TRUE(chart->lossSeries()->points().isEmpty());
    EXPECT_TRUE(dialogs->messages().empty());

    setControlText(frame->findChild<QWidget*>("edFreq"), "14");
    setControlText(frame->findChild<QWidget*>("edRF1"), "50");
    pressButton(frame->findChild<QAbstractButton*>("btnCompute"));
    EXPECT_EQ(span(), Span(7, 28));
    EXPECT_EQ(chart->lossSeries()->points().size(), kSweepPoints);
    EXPECT_DOUBLE_EQ(shownFrom(), 7);
    EXPECT_DOUBLE_EQ(shownTo(), 28);
    EXPECT_EQ(frame->findChild<QLabel*>("lbFC")->text(), "3 dB Cutoff: 16.200000 Mhz");  // the 1-30 MHz sweep's
    EXPECT_EQ(frame->findChild<QLabel*>("lbF1")->text(), "50.467 Mhz");

    choose(0);
    EXPECT_EQ(span(), Span(1, 30));
    EXPECT_DOUBLE_EQ(shownFrom(), 1);
    EXPECT_DOUBLE_EQ(shownTo(), 30);
    EXPECT_EQ(frame->findChild<QLabel*>("lbFC")->text(), "3 dB Cutoff: 16.200000 Mhz");
}

// The loss curve is drawn before the SWR is done; a sweep that throws after it leaves the chart
// with the curves it had.
TEST_F(FilterFrames, ASweepThatThrowsLeavesTheChartAsItWas) {
    ResponseChart chart({10, 11});
    const QList<QPointF> loss{{1, -1}, {2, -2}}, swr{{1, 1.5}, {2, 2.5}};
    chart.plot(loss, swr);
    FilterCircuit c;  // a shunt 50-ohm resistor in -100 ohms: the source voltage and the reflection's divisor are 0
    c.termination = -100;
    c.elements = {{"R1", ElementKind::Resistor, 50}};
    c.ladder = {{LadderBranch::Placement::Shunt, LadderBranch::Form::Single, 0, -1}};
    ResponseList list;
    EXPECT_THROW(sweepAndPlot(&chart, c, list), ComplexDivisionByZero);
    EXPECT_EQ(chart.lossSeries()->points(), loss);
    EXPECT_EQ(chart.swrSeries()->points(), swr);
}

TEST_F(FilterFrames, LowPassFilterTypeControls) {
    // Before any frequency nothing is designed; Chebyshev shows its ripple group.
    const QJsonObject fresh = driveJson(R"({"calculator": "Low Pass Filter", "steps": [{"select": {"gbFilter": 0}}]})");
    EXPECT_EQ(controlText(fresh, "lblC1"), "C1:");
    EXPECT_TRUE(control(fresh, "edFreq")["enabled"].toBool());
    EXPECT_TRUE(control(fresh, "gbRipple")["visible"].toBool());
    EXPECT_EQ(control(fresh, "gbRipple")["index"].toInt(), 1);

    const QJsonObject chebyshev = driveJson(R"({"calculator": "Low Pass Filter", "steps": [
        {"select": {"gbFilter": 0}}, {"set": {"edFreq": "14"}}]})");
    EXPECT_EQ(controlText(chebyshev, "lblC1"), "C1: 221.61 pf");
    EXPECT_EQ(controlText(chebyshev, "lblC2"), "C2: 410.39 pf");
    EXPECT_EQ(controlText(chebyshev, "lblL1"), "L1: 0.78 uh");

    const QJsonObject bessel =
        driveJson(R"({"calculator": "Low Pass Filter", "steps": [{"select": {"gbFilter": 2}}]})");
    EXPECT_FALSE(control(bessel, "gbRipple")["visible"].toBool());
    EXPECT_FALSE(control(driveJson(R"({"calculator": "Low Pass Filter", "steps": []})"), "edFreq")["enabled"].toBool());
}

TEST_F(FilterFrames, LowPassDesignOutlivesTheFrameAndSnapsToStandardValues) {
    const QJsonObject r = driveJson(R"({"calculator": "Low Pass Filter", "steps": [
        {"select": {"gbFilter": 1}}, {"set": {"edFreq": "14"}}, {"new": true}, {"click": "btnPlot"}]})");
    EXPECT_EQ(controlText(r, "edFreq"), "");
    EXPECT_EQ(controlText(r, "lblC1"), "C1: 150.00 pf");
    EXPECT_EQ(controlText(r, "lblC2"), "C2: 470.00 pf");
    EXPECT_EQ(controlText(r, "lblC3"), "C3: 150.00 pf");
    EXPECT_EQ(controlText(r, "lblL1"), "L1: 0.92 uh");
}

// ---- Band-pass ----

TEST_F(FilterFrames, BandPassWorkedExamples) {
    const QJsonObject b = driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 0}}, {"set": {"edFC": "14", "edBW": "1", "edZimp": "50"}}, {"click": "btnCompute"}]})");
    EXPECT_TRUE(messageTexts(b).isEmpty());
    // At least four significant digits, two decimals where they already give four.
    EXPECT_EQ(controlText(b, "edL1"), "4.918 uH");
    EXPECT_EQ(controlText(b, "edC1"), "26.28 pF");
    EXPECT_EQ(controlText(b, "edC2"), "5150.25 pF");
    EXPECT_EQ(controlText(b, "edL2"), "0.02509 uH");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(controlText(b, QString("lblFO%1").arg(k)), "14.000 MHz") << k;
    EXPECT_EQ(controlText(b, "lblZimpIn"), "50");
    EXPECT_EQ(controlText(b, "lblZimpOut"), "50");

    const QJsonObject k = driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 3}}, {"set": {"edFC": "14", "edBW": "1", "edZimp": "50"}}, {"click": "btnCompute"}]})");
    EXPECT_EQ(controlText(k, "edL3"), "15.92 uH");
    EXPECT_EQ(controlText(k, "edC3"), "8.120 pF");
    EXPECT_EQ(controlText(k, "edC2"), "6366.20 pF");
    EXPECT_EQ(controlText(k, "edL1"), "7.958 uH");
    EXPECT_EQ(controlText(k, "edC1"), "16.24 pF");
    EXPECT_EQ(controlText(k, "edL5"), controlText(k, "edL1"));
    EXPECT_EQ(controlText(k, "edC4"), controlText(k, "edC2"));
}

// A print writes the values over the schematic where the description places them on the
// drawing (a text's box centred on its point), however wide the frame is drawn.
TEST_F(FilterFrames, TheReportPlacesTheValuesOverTheSchematicInDrawingCoordinates) {
    auto* frame = new TUserBandPass(nullptr);
    const Calculator calculator(frame, frame->description());
    selectControlIndex(frame->findChild<QWidget*>("rgFamily"), 0);
    for (const auto& [name, text] : {std::pair{"edFC", "14"}, std::pair{"edBW", "1"}, std::pair{"edZimp", "50"}})
        setControlText(frame->findChild<QWidget*>(name), text);
    pressButton(frame->findChild<QAbstractButton*>("btnCompute"));
    std::vector<DrawnText> atWidth[2];
    for (int i : {0, 1}) {
        frame->resize(i == 0 ? 600 : 1300, 700);
        const CalculatorReport report = calculator.report("Band Pass Filter");
        ASSERT_EQ(report.drawings.size(), 1u);
        EXPECT_EQ(report.drawings[0].name, "Image1");
        atWidth[i] = report.drawings[0].texts;
    }
    const auto find = [&](const QString& text) {
        const auto at =
            std::find_if(atWidth[0].begin(), atWidth[0].end(), [&](const DrawnText& t) { return t.text == text; });
        return at == atWidth[0].end() ? QRectF() : at->box;
    };
    EXPECT_EQ(find("14.000 MHz").center().x(), 140);  // lblFO1, the first resonance
    EXPECT_EQ(find("14.000 MHz").top(), 58);
    EXPECT_EQ(find("L1").center().x(), 182);  // the caption above its edit, the value under it
    EXPECT_EQ(find("L1").top(), 0);
    EXPECT_EQ(find("4.918 uH").top(), find("L1").bottom());
    EXPECT_EQ(find("50").center().x(), 72);  // lblZimpIn
    ASSERT_EQ(atWidth[0].size(), atWidth[1].size());
    for (std::size_t i = 0; i < atWidth[0].size(); ++i) EXPECT_EQ(atWidth[0][i].box, atWidth[1][i].box) << i;
}

TEST_F(FilterFrames, BandPassComponentEditsFollowTheLetterRule) {
    const QJsonObject r = driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 0}}, {"set": {"edFC": "14", "edBW": "1", "edZimp": "50"}}, {"click": "btnCompute"},
        {"set": {"edC1": "150p"}}, {"leave": "edC1"},
        {"set": {"edL3": "2.2 mH"}}, {"leave": "edL3"},
        {"set": {"edC5": "1 Meg"}}, {"leave": "edC5"},
        {"set": {"edC2": "abc"}}, {"leave": "edC2"}]})");
    EXPECT_EQ(controlText(r, "edC1"), "150.00 pF");
    EXPECT_EQ(controlText(r, "lblFO1"), "5.860 MHz");
    EXPECT_EQ(controlText(r, "edL1"), "4.918 uH");  // untouched
    EXPECT_EQ(controlText(r, "edL3"), "2200.00 uH");
    EXPECT_EQ(controlText(r, "edC5"), "1E18 pF");  // 1e6 F, too many digits for fixed notation
    EXPECT_EQ(controlText(r, "edC2"), "abc");      // kept as typed; the value stays
    EXPECT_EQ(controlText(r, "lblFO2"), "14.000 MHz");
    EXPECT_EQ(messageTexts(r), QStringList{"'abc' is not a valid floating point value."});
}

TEST_F(FilterFrames, BandPassUnderADecimalCommaLocale) {
    const QJsonObject r =
        drive("Band Pass Filter",
              QJsonArray{QJsonObject{{"select", QJsonObject{{"rgFamily", 0}}}},
                         QJsonObject{{"set", QJsonObject{{"edFC", "14"}, {"edBW", "0,5"}, {"edZimp", "50"}}}},
                         QJsonObject{{"click", "btnCompute"}}, QJsonObject{{"set", QJsonObject{{"edC3", "12,5p"}}}},
                         QJsonObject{{"leave", "edC3"}}},
              "de_DE");
    EXPECT_TRUE(messageTexts(r).isEmpty());
    EXPECT_EQ(controlText(r, "edC1"), "13,14 pF");
    EXPECT_EQ(controlText(r, "edC3"), "12,50 pF");
    EXPECT_EQ(controlText(r, "lblFO1"), "14,000 MHz");
}

TEST_F(FilterFrames, BandPassInputsAndFamilies) {
    const QJsonObject bad = driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 1}}, {"set": {"edFC": "14", "edBW": "x", "edZimp": "50"}}, {"click": "btnCompute"}]})");
    EXPECT_EQ(messageTexts(bad), QStringList{"The value entered for Bandwidth is not a numerical value. Try again"});
    EXPECT_EQ(controlText(bad, "edC1"), "");

    const QJsonObject families = driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 2}}, {"select": {"rgRipple": 1}}, {"select": {"rgFamily": 0}}]})");
    EXPECT_FALSE(control(families, "rgRipple")["enabled"].toBool());
    EXPECT_EQ(control(families, "rgRipple")["index"].toInt(), -1);
    EXPECT_TRUE(control(families, "btnCompute")["enabled"].toBool());
    EXPECT_FALSE(control(driveJson(R"({"calculator": "Band Pass Filter", "steps": []})"), "edFC")["enabled"].toBool());

    const QJsonObject zero = driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 0}}, {"set": {"edFC": "14", "edBW": "1", "edZimp": "0"}}, {"click": "btnCompute"}]})");
    EXPECT_EQ(messageTexts(zero), QStringList{"Division by zero."});
}

TEST_F(FilterFrames, BandPassStandardCapsAndCoefficientsKeptBetweenFrames) {
    // The Butterworth coefficients loaded by the first frame design the second one.
    const QJsonObject r = driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 0}}, {"new": true}, {"select": {"rgFamily": 2}},
        {"set": {"edFC": "14", "edBW": "1", "edZimp": "50"}}, {"click": "btnCompute"}, {"click": "btnStdCaps"}]})");
    EXPECT_EQ(controlText(r, "edC1"), "27.00 pF");
    EXPECT_EQ(controlText(r, "edC2"), "5100.00 pF");
    EXPECT_EQ(controlText(r, "edL1"), "4.918 uH");
    EXPECT_EQ(controlText(r, "lblFO1"), "13.812 MHz");
}

// Tabbing through the edits stores nothing: every value keeps its full precision (the
// 0.0251 uH shunt inductors read back as 0.03 uH would put their resonators at 12.8 MHz).
TEST_F(FilterFrames, LeavingAnUntouchedComponentEditKeepsItsValue) {
    QJsonArray steps = test::steps(R"([{"select": {"rgFamily": 0}},
        {"set": {"edFC": "14", "edBW": "1", "edZimp": "50"}}, {"click": "btnCompute"}])");
    QStringList edits, labels;
    for (int k = 1; k <= 5; ++k) {
        edits << QString("edC%1").arg(k) << QString("edL%1").arg(k);
        labels << QString("lblFO%1").arg(k);
    }
    const QJsonObject designed = drive("Band Pass Filter", steps);
    for (const QString& name : edits) steps.append(QJsonObject{{"leave", name}});
    const QJsonObject tabbed = drive("Band Pass Filter", steps);
    EXPECT_TRUE(messageTexts(tabbed).isEmpty());
    EXPECT_EQ(test::texts(tabbed, edits), test::texts(designed, edits));
    EXPECT_EQ(test::texts(tabbed, labels), QStringList(5, "14.000 MHz"));

    // The elliptic defaults: the same for its edits, and its cut-off stays where it was.
    const QJsonObject elliptic = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "14", "edRF1": "50"}}, {"click": "btnCompute"}, {"leave": "Edc1"}, {"leave": "edL1"},
        {"leave": "edC2"}, {"leave": "edC3"}, {"leave": "edL2"}, {"leave": "edC4"}, {"leave": "edC5"}]})");
    EXPECT_EQ(controlText(elliptic, "lbFC"), "3 dB Cutoff: 16.200000 Mhz");
    EXPECT_EQ(controlText(elliptic, "lbF1"), "50.467 Mhz");
    EXPECT_EQ(controlText(elliptic, "edL2"), "0.6662 uH");
}

TEST_F(FilterFrames, ClosingAFrameWhileAComponentEditHasTheFocus) {
    // The edit loses the focus as the frame is destroyed; its exit handler must not run.
    const QJsonObject bandPass = driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 0}}, {"set": {"edFC": "14", "edBW": "1", "edZimp": "50"}}, {"click": "btnCompute"},
        {"type": {"edC1": "150p"}}, {"new": true}]})");
    EXPECT_EQ(controlText(bandPass, "edC1"), "");
    EXPECT_TRUE(messageTexts(bandPass).isEmpty());
    const QJsonObject elliptic = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"type": {"edC3": "x"}}, {"new": true}]})");
    EXPECT_TRUE(messageTexts(elliptic).isEmpty());
}

// ---- Elliptic ----

TEST_F(FilterFrames, EllipticWorkedExample) {
    const QJsonObject r = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "14", "edRF1": "50"}}, {"click": "btnCompute"}]})");
    EXPECT_TRUE(messageTexts(r).isEmpty());
    const QStringList expected = {"210.88 pF", "0.7429 uH", "13.39 pF", "379.02 pF",
                                  "0.6662 uH", "36.67 pF",  "190.33 pF"};
    const QStringList names = {"Edc1", "edL1", "edC2", "edC3", "edL2", "edC4", "edC5"};
    for (int i = 0; i < names.size(); ++i) EXPECT_EQ(controlText(r, names[i]), expected[i]) << names[i].toStdString();
    EXPECT_EQ(controlText(r, "lbF1"), "50.467 Mhz");
    EXPECT_EQ(controlText(r, "lbF2"), "32.199 Mhz");
    // The -3 dB point of the filter between its terminations.
    EXPECT_EQ(controlText(r, "lbFC"), "3 dB Cutoff: 16.200000 Mhz");
}

TEST_F(FilterFrames, EllipticOptionsAndImpedance) {
    const QJsonObject optimal = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"click": "CheckBox1"}, {"set": {"edFreq": "14", "edRF1": "50"}}, {"click": "btnCompute"}]})");
    EXPECT_FALSE(control(optimal, "RadioGroup1")["enabled"].toBool());
    EXPECT_FALSE(control(optimal, "RadioGroup2")["enabled"].toBool());
    EXPECT_EQ(controlText(optimal, "Edc1"), "156.92 pF");

    const QJsonObject at75 = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "14", "edRF1": "75"}}, {"click": "btnCompute"}]})");
    EXPECT_EQ(controlText(at75, "Edc1"), "140.59 pF");
    EXPECT_EQ(controlText(at75, "edL1"), "1.1144 uH");
    EXPECT_EQ(controlText(at75, "lbF1"), "50.467 Mhz");

    // Above 30 MHz the sweep holds no 3 dB point.
    const QJsonObject high = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "100", "edRF1": "50"}}, {"click": "btnCompute"}]})");
    EXPECT_EQ(controlText(high, "lbFC"), "3 dB Cutoff: 0.000000 Mhz");
}

TEST_F(FilterFrames, EllipticBadInputsAndEdits) {
    const QJsonObject freq = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "fourteen", "edRF1": "50"}}, {"click": "btnCompute"}]})");
    EXPECT_EQ(messageTexts(freq), QStringList{"Frequency is not a numerical value, try again"});
    EXPECT_EQ(focusName(freq), "edFreq");
    const QJsonObject imp = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "14", "edRF1": ""}}, {"click": "btnCompute"}]})");
    EXPECT_EQ(messageTexts(imp), QStringList{"Impedance is not a numerical value, try again"});
    EXPECT_EQ(focusName(imp), "edRF1");
    EXPECT_EQ(controlText(imp, "Edc1"), "");

    const QJsonObject edits = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "14", "edRF1": "50"}}, {"click": "btnCompute"}, {"click": "btn5Caps"},
        {"set": {"edC2": "13p"}}, {"leave": "edC2"}, {"set": {"edC3": "3.3.3"}}, {"leave": "edC3"}]})");
    const QStringList snapped = {"220.00 pF", "13.00 pF", "3.3.3", "36.00 pF", "200.00 pF"};
    const QStringList names = {"Edc1", "edC2", "edC3", "edC4", "edC5"};
    for (int i = 0; i < names.size(); ++i) EXPECT_EQ(controlText(edits, names[i]), snapped[i]) << i;
    EXPECT_EQ(controlText(edits, "lbF1"), "51.213 Mhz");
    EXPECT_EQ(controlText(edits, "edL1"), "0.7429 uH");
    EXPECT_EQ(messageTexts(edits), QStringList{"'3.3.3' is not a valid floating point value."});
}

// ---- LTspice export ----

class FilterExport : public FilterFrames {
protected:
    RecordingShell& recorded() { return ltspice_.recorded(); }
    QString read(const QString& name) { return ltspice_.read(name); }

    test::ScopedLtspiceFolder ltspice_;
    const QString folder_ = ltspice_.path();
};

TEST_F(FilterExport, LowPassWritesSchematicAndPlotAndOpensIt) {
    const QJsonObject r = driveJson(R"({"calculator": "Low Pass Filter", "steps": [
        {"select": {"gbFilter": 1}}, {"set": {"edFreq": "14"}}, {"answer": "my lp"}, {"click": "btnExport"}]})");
    EXPECT_TRUE(shownTexts(r).isEmpty());
    const QString asc = read("my lp.asc");
    EXPECT_FALSE(asc.contains('%')) << asc.toStdString();
    for (const char* text : {"SYMATTR Value 50\r\n", "140.51p\r\n", "454.73p\r\n", "0.9197u\r\n", " 7000000 ",
                             ";5th Order Buterworth Lowpass Filter for 14 MHz\r\n"})
        EXPECT_TRUE(asc.contains(text)) << text;
    QFile plot("Elliptical.plt");
    ASSERT_TRUE(plot.open(QIODevice::ReadOnly));
    EXPECT_EQ(read("my lp.plt"), QString::fromUtf8(plot.readAll()));
    EXPECT_EQ(recorded().opened, QStringList{folder_ + "my lp.asc"});
}

TEST_F(FilterExport, BandPassAndEllipticFillEveryPlaceholder) {
    driveJson(R"({"calculator": "Band Pass Filter", "steps": [
        {"select": {"rgFamily": 0}}, {"set": {"edFC": "14", "edBW": "1", "edZimp": "50"}}, {"click": "btnCompute"},
        {"answer": "bp"}, {"click": "btnExport"}]})");
    const QString bp = read("bp.asc");
    EXPECT_FALSE(bp.contains('%'));
    EXPECT_TRUE(bp.contains("11.50E6 16.50E6"));
    EXPECT_TRUE(bp.contains(";5th Order Butterworth Bandpass Filter"));
    EXPECT_FALSE(read("bp.plt").isEmpty());

    driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "14", "edRF1": "75"}}, {"click": "btnCompute"}, {"answer": "el"}, {"click": "btnExport"}]})");
    const QString el = read("el.asc");
    EXPECT_FALSE(el.contains('%'));
    EXPECT_TRUE(el.contains("SYMATTR Value 75\r\n"));
    EXPECT_TRUE(el.contains(";5th Order Elliptical Low Pass Filter for 14 MHz"));
    EXPECT_EQ(recorded().opened.size(), 2);
}

const QString kRefusedCharacters =
    "The name must not contain \"/\", \"\\\" or \"..\", nor control characters (such as tabs and line ends), "
    "line or paragraph separators, or marks that change the direction of text, try again";

// The steps that design the 14 MHz Butterworth low-pass, then exports under each name.
QJsonArray lowPassExportedAs(const QJsonArray& names) {
    QJsonArray steps = test::steps(R"([{"select": {"gbFilter": 1}}, {"set": {"edFreq": "14"}}])");
    for (const QJsonValue& name : names) {
        steps.append(QJsonObject{{"answer", name}});
        steps.append(QJsonObject{{"click", "btnExport"}});
    }
    return steps;
}

TEST_F(FilterExport, NothingIsWrittenWithoutAUsableName) {
    const QJsonObject r = drive("Low Pass Filter", lowPassExportedAs({QJsonValue(), "", "../escape", "sub/x"}));
    EXPECT_EQ(shownTexts(r), QStringList(2, kRefusedCharacters));
    EXPECT_TRUE(QDir(folder_).isEmpty());
    EXPECT_FALSE(QFile::exists(folder_ + "../escape.asc"));
    EXPECT_TRUE(recorded().opened.isEmpty());
}

// A name with a control character once deleted "notes.txt" and wrote the schematic into it.
TEST_F(FilterExport, NamesWithControlCharactersAreRefused) {
    QFile notes(folder_ + "notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("keep me");
    notes.close();
    QJsonArray names;
    for (const QString& bad : {QString("notes.txt") + QChar(0), QString("a\nb"), QString("a\tb"),
                               QString("evil") + QChar(0x202E) + "csa.txt", QString("x") + QChar(0x2066)})
        names.append(bad);
    const QJsonObject r = drive("Low Pass Filter", lowPassExportedAs(names));
    EXPECT_EQ(shownTexts(r), QStringList(5, kRefusedCharacters));
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList{"notes.txt"});
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "keep me");
    EXPECT_TRUE(recorded().opened.isEmpty());
}

// A file name holds 255 bytes: the longest names (in bytes, with ".asc") are written whole, one
// byte more is refused with its reason.
TEST_F(FilterExport, NamesAsLongAsTheFileSystemAllowsAreWritten) {
    const QString longest(251, 'n'), wide(125, QChar(0xE9)), tooLong(252, 'n');
    const QJsonObject r = drive("Low Pass Filter", lowPassExportedAs({longest, wide, tooLong}));
    EXPECT_EQ(shownTexts(r), QStringList{"The name is too long: with \".asc\" it must fit in 255 bytes, try again"});
    for (const QString& name : {longest, wide}) {
        EXPECT_TRUE(read(name + ".asc").contains("7000000"));
        EXPECT_TRUE(QFile::exists(folder_ + name + ".plt"));
    }
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files | QDir::Hidden).size(), 4);  // no temporary file left
}

TEST_F(FilterExport, OnlyADesignWithFiniteValuesIsExported) {
    const QJsonObject none = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"answer": "el"}, {"click": "btnExport"}]})");
    EXPECT_EQ(shownTexts(none), QStringList{"There is no design to export yet"});
    // A capacitor typed as NAN; the name is never asked.
    const QJsonObject nan = driveJson(R"({"calculator": "Elliptic Filter", "steps": [
        {"set": {"edFreq": "14", "edRF1": "50"}}, {"click": "btnCompute"}, {"set": {"edC3": "NANp"}}, {"leave": "edC3"},
        {"answer": "el"}, {"click": "btnExport"}]})");
    EXPECT_EQ(shownTexts(nan), QStringList{"The design cannot be exported: C3 is not a finite value"});
    EXPECT_TRUE(QDir(folder_).isEmpty());
    EXPECT_TRUE(recorded().opened.isEmpty());
}

// LTspice reads numbers with "." only, whatever the user's locale.
TEST_F(FilterExport, NumbersAreWrittenWithAPointUnderADecimalCommaLocale) {
    drive("Band Pass Filter",
          test::steps(R"([{"select": {"rgFamily": 0}}, {"set": {"edFC": "14", "edBW": "1", "edZimp": "50"}},
              {"click": "btnCompute"}, {"answer": "bp"}, {"click": "btnExport"}])"),
          "de_DE");
    const QString bp = read("bp.asc");
    EXPECT_TRUE(bp.contains("11.50E6 16.50E6"));
    EXPECT_TRUE(bp.contains("26.28p\r\n")) << bp.toStdString();
    EXPECT_TRUE(bp.contains("4.918u\r\n"));
    EXPECT_FALSE(bp.contains(QRegularExpression("\\d,\\d")));
}

// Each file is written whole and then renamed over the old one; what stands in the way is
// never deleted, and no partial file is left behind.
TEST_F(FilterExport, AFailedExportDeletesNothing) {
    drive("Low Pass Filter", lowPassExportedAs({"lp"}));
    ASSERT_TRUE(read("lp.asc").contains(" 7000000 "));
    ASSERT_TRUE(QFile::remove(folder_ + "lp.plt"));
    ASSERT_TRUE(QDir().mkpath(folder_ + "lp.plt/blocker"));  // a folder where the plot file goes
    const QJsonObject r = driveJson(R"({"calculator": "Low Pass Filter", "steps": [
        {"select": {"gbFilter": 1}}, {"set": {"edFreq": "7"}}, {"answer": "lp"}, {"click": "btnExport"}]})");
    ASSERT_EQ(shownTexts(r).size(), 1);
    EXPECT_TRUE(shownTexts(r).first().startsWith("Cannot write file \"" + folder_ + "lp.plt\"."))
        << shownTexts(r).first().toStdString();
    EXPECT_TRUE(QFileInfo(folder_ + "lp.plt/blocker").isDir());
    EXPECT_TRUE(read("lp.asc").contains(" 3500000 "));  // the new schematic, written whole
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files | QDir::Hidden), QStringList{"lp.asc"});
    EXPECT_EQ(recorded().opened.size(), 1);  // only the first export
}

TEST_F(FilterExport, MissingTemplateIsReportedAndNothingWritten) {
    const QString working = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QJsonObject r = drive("Low Pass Filter", lowPassExportedAs({"lp"}));
    QDir::setCurrent(working);
    ASSERT_FALSE(shownTexts(r).isEmpty());
    EXPECT_TRUE(shownTexts(r).last().startsWith("Cannot open file \"" + elsewhere.path() + "/PassiveLP.asc\"."))
        << shownTexts(r).last().toStdString();
    EXPECT_TRUE(QDir(folder_).isEmpty());
    EXPECT_TRUE(recorded().opened.isEmpty());
}

TEST_F(FilterExport, ExportButtonsFollowTheFolder) {
    EXPECT_TRUE(control(drive("Band Pass Filter", {}), "btnExport")["enabled"].toBool());
    EXPECT_TRUE(control(drive("Elliptic Filter", {}), "btnExport")["enabled"].toBool());
    QDir(folder_).removeRecursively();
    EXPECT_FALSE(control(drive("Band Pass Filter", {}), "btnExport")["enabled"].toBool());
    EXPECT_FALSE(control(drive("Elliptic Filter", {}), "btnExport")["enabled"].toBool());
    EXPECT_TRUE(control(drive("Low Pass Filter", {}), "btnExport")["enabled"].toBool());
}

}  // namespace
}  // namespace tx
