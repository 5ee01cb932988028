// The active filters and the duplexer driven as a user would: the worked examples, type and
// topology switching, the coefficients kept between frames, "Scale Cap", the messages, the
// chart and its data file, and the LTspice export into a private folder.
#include "calculators/filters/active_filter_frame.h"
#include "calculators/filters/duplexer_frame.h"
#include "calculators/kit/unit_state.h"
#include "gui/drive_helpers.h"
#include "gui/ltspice_folder.h"
#include "shell/services/app_state.h"
#include "shell/services/scripted_dialogs.h"
#include "widgets/active_response_chart.h"
#include "widgets/radio_group.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace tx {
namespace {

using test::control;
using test::controlText;
using test::driveJson;
using test::focusName;
using test::texts;

const QString kOhm = QString::fromUtf8(" \u03A9"), kKiloOhm = QString::fromUtf8(" K\u03A9");

// The texts shown to the user, without the recorded input queries.
QStringList shownTexts(const QJsonObject& result) {
    QStringList shown;
    for (const auto& m : result["messages"].toArray())
        if (m.toObject()["kind"].toString() != "input") shown << m.toObject()["text"].toString();
    return shown;
}

QJsonObject active(const char* steps) { return test::drive("Active Filters", test::steps(steps)); }

const QStringList kGrid = {"lblC11", "lblC12", "lblR11", "lblR12", "lblR13",
                           "lblC21", "lblC22", "lblR21", "lblR22", "lblR23"};

QString chartDataFile() { return app().paths.dataFolder + "chartdata.csv"; }

QStringList chartDataLines() {
    QFile file(chartDataFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

TEST(ActiveFilterFrame, WorkedExamplesAsPrinted) {
    const QString k = kKiloOhm;
    struct Case {
        const char* steps;
        QStringList grid;
        int csvLines;
    } cases[] = {
        {R"([{"select": {"rgft": 1}}, {"set": {"edfreq": "1000"}}, {"click": "btnlp_calculate"}])",
         {"10.00 nF", "8.20 nF", "21.49" + k, "14.37" + k, "   0.0", "10.00 nF", "1.30 nF", "62.56" + k, "31.15" + k,
          "   0.0"},
         30000},
        // 1 kHz is 1000 Hz.
        {R"([{"select": {"rgft": 1}}, {"click": "rblkhz"}, {"set": {"edfreq": "1"}}, {"click": "btnlp_calculate"}])",
         {"10.00 nF", "8.20 nF", "21.49" + k, "14.37" + k, "   0.0", "10.00 nF", "1.30 nF", "62.56" + k, "31.15" + k,
          "   0.0"},
         30000},
        // Choosing a type shows "0.0" for R13 and R23.
        {R"([{"select": {"cboType": 1}}, {"set": {"edfreq": "1000"}}, {"click": "btnlp_calculate"}])",
         {"10.00 nF", "10.00 nF", "14.70" + k, "17.23" + k, "0.0", "10.00 nF", "10.00 nF", "6.09" + k, "41.59" + k,
          "0.0"},
         10000},
        // The band pass with the bandwidth's default 1000 Hz; R12 as the multiple-feedback stage needs it.
        {R"([{"select": {"cboType": 2}}, {"set": {"edfreq": "1000"}}, {"click": "btnlp_calculate"}])",
         {"10.00 nF", "10.00 nF", "22.96" + k, "11.36" + k, "69.35" + k, "10.00 nF", "10.00 nF", "11.03" + k,
          "5.46" + k, "33.32" + k},
         10000},
    };
    for (const Case& c : cases) {
        const QJsonObject r = active(c.steps);
        EXPECT_EQ(texts(r, kGrid), c.grid) << c.steps;
        EXPECT_TRUE(shownTexts(r).isEmpty()) << c.steps;
        EXPECT_EQ(chartDataLines().size(), c.csvLines) << c.steps;
    }
}

TEST(ActiveFilterFrame, StartsAsTheLowPassWithNothingChosen) {
    const QJsonObject r = active("[]");
    EXPECT_EQ(control(r, "cboType")["index"].toInt(), 0);
    EXPECT_EQ(control(r, "rgft")["index"].toInt(), -1);
    EXPECT_TRUE(control(r, "rbhz")["checked"].toBool());
    EXPECT_EQ(control(r, "PageControl1")["text"].toString(), "Diagram");
    EXPECT_EQ(controlText(r, "edBW"), "1000");
    for (const char* name : {"lblBW", "edBW", "lblHZ", "lblR13Caption", "lblR13", "lblR23Caption", "lblR23"})
        EXPECT_FALSE(control(r, name)["visible"].toBool()) << name;
    EXPECT_EQ(controlText(r, "lblC11"), "   0.0");
    const QStringList memo = controlText(r, "Memo1").split('\n');
    ASSERT_EQ(memo.size(), 7);
    EXPECT_TRUE(memo[0].endsWith("Initial calculations are "));
    EXPECT_EQ(memo[6], "template file that can be opened in LTSpice for further evaluation.");
}

// Without the LTspice folder the export button says why it is disabled, and a click on it
// offers to create the folder: "No" leaves everything, "Yes" creates it and enables the button.
TEST(ActiveFilterFrame, AMissingLtspiceFolderIsToldAndCreatedOnRequest) {
    const QTemporaryDir documents;
    const AppPaths kept = app().paths;
    app().paths.ltspiceFolder = documents.filePath("LTspiceXVII/MyCircuits/");
    app().paths.ltspiceFolderExists = false;
    ScopedScriptedDialogs dialogs;
    QWidget window;
    TUserActiveFilter frame(&window);
    auto* button = frame.findChild<QPushButton*>("btnExport");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "Export needs the LTspice folder " + app().paths.ltspiceFolder +
                                     ", which does not exist: click to create it");

    dialogs->queueReply(mrNo);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(QDir(app().paths.ltspiceFolder).exists());
    EXPECT_FALSE(button->isEnabled());

    dialogs->queueReply(mrYes);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(QDir(app().paths.ltspiceFolder).exists());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "Create LTSpice schematic and plot file");
    ASSERT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(dialogs->messages()[0].kind, "confirmation");
    app().paths = kept;
}

TEST(ActiveFilterFrame, TypeSwitchingShowsTheBandPassRowsAndRecomputesNothing) {
    const QJsonObject r = active(R"([{"select": {"rgft": 0}}, {"set": {"edfreq": "1000"}},
        {"click": "btnlp_calculate"}, {"select": {"cboType": 2}}])");
    for (const char* name : {"lblBW", "edBW", "lblHZ", "lblR13Caption", "lblR13", "lblR23Caption", "lblR23"})
        EXPECT_TRUE(control(r, name)["visible"].toBool()) << name;
    EXPECT_EQ(controlText(r, "lblR13"), "0.0");
    EXPECT_EQ(controlText(r, "lblR23"), "0.0");
    EXPECT_EQ(control(r, "rgft")["index"].toInt(), 1);  // "Butterwroth", whatever was chosen
    EXPECT_EQ(controlText(r, "lblC11"), "10.00 nF");    // the Bessel low pass stays shown

    const QJsonObject back = active(R"([{"select": {"cboType": 2}}, {"select": {"cboType": 0}}])");
    for (const char* name : {"lblBW", "edBW", "lblHZ", "lblR13Caption", "lblR13"})
        EXPECT_FALSE(control(back, name)["visible"].toBool()) << name;
}

TEST(ActiveFilterFrame, CoefficientsOutliveTheFrame) {
    // Chosen in one frame, used by the next although its group shows no selection.
    const QJsonObject r = active(R"([{"select": {"rgft": 1}}, {"new": true}, {"set": {"edfreq": "1000"}},
        {"click": "btnlp_calculate"}])");
    EXPECT_EQ(control(r, "rgft")["index"].toInt(), -1);
    EXPECT_EQ(controlText(r, "lblR11"), "21.49" + kKiloOhm);
    // Before any topology every coefficient is 0: undefined resistors, printed as such.
    resetUnitStates();
    const QJsonObject none = active(R"([{"set": {"edfreq": "1000"}}, {"click": "btnlp_calculate"}])");
    EXPECT_EQ(controlText(none, "lblR11"), "NAN" + kKiloOhm);
    EXPECT_TRUE(shownTexts(none).isEmpty());
}

TEST(ActiveFilterFrame, ScaleCapRedesignsWithTheTypedCapacitor) {
    struct Case {
        const char* answer;  // JSON: a text or null (cancel)
        QStringList shown;
        QString c11;
    } cases[] = {
        {R"("22n")", {}, "22.00 nF"},
        {R"("22x")", {"Unit of Measure is invalid, try again"}, "10.00 nF"},
        {R"("22 nF")", {"Capicator values is not a numerical value, try again"}, "10.00 nF"},
        {R"("")", {"Capicator values is not a numerical value, try again"}, "10.00 nF"},
        {"null", {"Capicator values is not a numerical value, try again"}, "10.00 nF"},
    };
    for (const Case& c : cases) {
        const std::string steps = std::string(R"([{"select": {"rgft": 1}}, {"set": {"edfreq": "1000"}},
            {"click": "btnlp_calculate"}, {"answer": )") +
                                  c.answer + R"(}, {"click": "btnScaleCap"}])";
        const QJsonObject r = active(steps.c_str());
        EXPECT_EQ(shownTexts(r), c.shown) << c.answer;
        EXPECT_EQ(controlText(r, "lblC11"), c.c11) << c.answer;
        EXPECT_EQ(focusName(r), "btnScaleCap") << c.answer;
    }
    // The query's texts.
    const QJsonObject r = active(R"([{"answer": "1n"}, {"click": "btnScaleCap"}])");
    EXPECT_EQ(r["messages"].toArray()[0].toObject()["text"].toString(),
              "Enter a new value for c11/c21 using  units of u, n, or p");
}

TEST(ActiveFilterFrame, BadNumbersAreReportedAndChangeNothing) {
    const QJsonObject freq = active(R"([{"select": {"rgft": 1}}, {"set": {"edfreq": "1000"}},
        {"click": "btnlp_calculate"}, {"set": {"edfreq": "1,000x"}}, {"click": "btnlp_calculate"}])");
    EXPECT_EQ(shownTexts(freq), QStringList{"Frequency is not a numerical value, try again"});
    EXPECT_EQ(focusName(freq), "edfreq");
    EXPECT_EQ(controlText(freq, "lblR11"), "21.49" + kKiloOhm);

    const QJsonObject bw = active(R"([{"select": {"cboType": 2}}, {"set": {"edfreq": "1000", "edBW": "wide"}},
        {"click": "btnlp_calculate"}])");
    EXPECT_EQ(shownTexts(bw), QStringList{"Bandwidth is not a numericl value, try again"});
    EXPECT_EQ(focusName(bw), "edBW");
    EXPECT_EQ(controlText(bw, "lblR11"), "   0.0");

    // A band wider than the two stages can make (Q = 0.5: their resistors to ground would be
    // negative) is refused, and the last design stays shown.
    const QJsonObject wide = active(R"([{"select": {"cboType": 2}}, {"set": {"edfreq": "1000"}},
        {"click": "btnlp_calculate"}, {"set": {"edBW": "2000"}}, {"click": "btnlp_calculate"}])");
    EXPECT_EQ(shownTexts(wide),
              QStringList{"The bandwidth is too wide for this band pass filter, try a narrower bandwidth"});
    EXPECT_EQ(focusName(wide), "edBW");
    EXPECT_EQ(texts(wide, kGrid),
              (QStringList{"10.00 nF", "10.00 nF", "22.96" + kKiloOhm, "11.36" + kKiloOhm, "69.35" + kKiloOhm,
                           "10.00 nF", "10.00 nF", "11.03" + kKiloOhm, "5.46" + kKiloOhm, "33.32" + kKiloOhm}));
    EXPECT_EQ(chartDataLines().size(), 10000);
}

// ---- The chart and its data file, on a frame built here ----

class ActiveFilterChart : public ::testing::Test {
protected:
    void SetUp() override {
        setUpSharedState();
        frame_ = std::make_unique<TUserActiveFilter>(nullptr);
        frame_->resize(884, 682);
        frame_->show();
    }
    template <typename W>
    W* find(const char* name) {
        return frame_->findChild<W*>(name);
    }
    void calculate(const char* hz) {
        find<QLineEdit>("edfreq")->setText(hz);
        find<QPushButton>("btnlp_calculate")->click();
    }
    ActiveResponseChart* chart() { return find<ActiveResponseChart>("Chart1"); }

    ScopedScriptedDialogs dialogs_;
    std::unique_ptr<TUserActiveFilter> frame_;
};

TEST_F(ActiveFilterChart, PlotsDrawablePointsOnTheLogAxisAndEveryPointToTheFile) {
    buttonsOf(find<QGroupBox>("rgft"))->button(1)->click();
    calculate("1000");
    const QList<QPointF> points = chart()->series()->points();
    ASSERT_FALSE(points.isEmpty());
    EXPECT_LT(points.size(), 30000);  // thinned for drawing
    for (const QPointF& p : points) ASSERT_GT(p.x(), 0);
    EXPECT_EQ(chart()->frequencyAxis()->min(), 10);
    EXPECT_EQ(chart()->frequencyAxis()->max(), 299990);
    EXPECT_NEAR(chart()->responseAxis()->max(), 0, 0.01);  // Butterworth: no peak
    EXPECT_LT(chart()->responseAxis()->min(), -150);
    const QStringList lines = chartDataLines();
    ASSERT_EQ(lines.size(), 30000);
    EXPECT_EQ(lines.front(), "0,0");  // the point the log axis cannot draw is in the file
    EXPECT_TRUE(lines.back().startsWith("299990,-")) << lines.back().toStdString();
    EXPECT_TRUE(dialogs_->messages().empty());
}

TEST_F(ActiveFilterChart, ACurveDrawnOnTheHiddenTabIsThinnedAgainWhenItsTabIsShown) {
    buttonsOf(find<QGroupBox>("rgft"))->button(1)->click();
    calculate("1000");  // on the "Diagram" tab, where the chart has no size of its own yet
    const qsizetype whileHidden = chart()->series()->points().size();
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    const qsizetype shown = chart()->series()->points().size();
    calculate("1000");  // the same curve calculated with its tab on screen
    EXPECT_GT(shown, whileHidden);
    EXPECT_EQ(shown, chart()->series()->points().size());
}

TEST_F(ActiveFilterChart, AFailedWriteIsReportedAfterTheChartIsDrawnAndKeepsNoTornFile) {
    // A folder in the file's place stops the rename for root too.
    QFile::remove(chartDataFile());
    ASSERT_TRUE(QDir().mkpath(chartDataFile()));
    buttonsOf(find<QGroupBox>("rgft"))->button(1)->click();
    calculate("1000");
    const bool drawn = !chart()->series()->points().isEmpty();
    QDir(chartDataFile()).removeRecursively();
    EXPECT_TRUE(drawn);
    ASSERT_EQ(dialogs_->messages().size(), 1u);
    EXPECT_EQ(dialogs_->messages()[0].kind, "error");
    EXPECT_TRUE(dialogs_->messages()[0].text.startsWith("Cannot create file \"" + chartDataFile() + "\". "))
        << dialogs_->messages()[0].text.toStdString();
    EXPECT_TRUE(QDir(app().paths.dataFolder).entryList({"chartdata.csv?*"}, QDir::Files).isEmpty());
}

TEST_F(ActiveFilterChart, ChebyshevIsOnlyOfferedOutsideTheBandPass) {
    auto* combo = find<QComboBox>("cboType");
    QButtonGroup* topology = buttonsOf(find<QGroupBox>("rgft"));
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(topology->button(i)->isEnabled(), i < 2) << i;
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(topology->button(i)->isEnabled()) << i;
}

// ---- LTspice export ----

class ActiveFilterExport : public ::testing::Test {
protected:
    QString read(const QString& name) { return ltspice_.read(name); }

    test::ScopedLtspiceFolder ltspice_;
    const QString folder_ = ltspice_.path();
};

TEST_F(ActiveFilterExport, EachTypeFillsItsTemplate) {
    struct Case {
        int type;
        const char* name;
        QStringList values;
        const char* plot;
    } cases[] = {
        // Four significant digits, and every decimal the grid shows.
        {0,
         "alp",
         {"SYMATTR Value 8.200n\r\n", "SYMATTR Value 21.49K\r\n", "SYMATTR Value 1.300n\r\n"},
         "activelp.plt"},
        {1,
         "ahp",
         {"SYMATTR Value 10.00n\r\n", "SYMATTR Value 14.70K\r\n", "SYMATTR Value 6.091K\r\n"},
         "activehp.plt"},
        {2,
         "abp",
         {"SYMATTR Value 69.35K\r\n", "SYMATTR Value 11.36K\r\n", "SYMATTR Value 33.32K\r\n"},
         "activebp.plt"},
    };
    for (const Case& c : cases) {
        const std::string steps = R"([{"select": {"cboType": )" + std::to_string(c.type) +
                                  R"(}}, {"set": {"edfreq": "1000"}}, {"click": "btnlp_calculate"}, {"answer": ")" +
                                  c.name + R"("}, {"click": "btnExport"}])";
        const QJsonObject r = active(steps.c_str());
        EXPECT_TRUE(control(r, "btnExport")["enabled"].toBool());
        EXPECT_TRUE(shownTexts(r).isEmpty()) << c.name;
        const QString asc = read(QString(c.name) + ".asc");
        EXPECT_FALSE(asc.contains('%')) << c.name;
        for (const QString& v : c.values) EXPECT_TRUE(asc.contains(v)) << c.name << " " << v.toStdString();
        QFile plot(c.plot);
        ASSERT_TRUE(plot.open(QIODevice::ReadOnly));
        EXPECT_EQ(read(QString(c.name) + ".plt"), QString::fromUtf8(plot.readAll()));
    }
    EXPECT_EQ(ltspice_.recorded().opened.size(), 3);
}

TEST_F(ActiveFilterExport, NothingIsWrittenWithoutAUsableName) {
    active(R"([{"select": {"rgft": 1}}, {"set": {"edfreq": "1000"}}, {"click": "btnlp_calculate"},
        {"answer": null}, {"click": "btnExport"}, {"answer": ""}, {"click": "btnExport"},
        {"answer": "../escape"}, {"click": "btnExport"}])");
    EXPECT_TRUE(QDir(folder_).isEmpty());
    EXPECT_TRUE(ltspice_.recorded().opened.isEmpty());
}

// ---- Duplexer ----

QJsonObject duplexer(const char* steps) { return test::drive("Duplexer", test::steps(steps)); }

QStringList rowTexts(const QJsonObject& r, int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << controlText(r, i == 7 ? "lbl_L7" : "lbl_l" + QString::number(i))
             << controlText(r, "lbl_c" + QString::number(i));
    return list;
}

TEST(DuplexerFrame, ComputeWaitsForASizeThenGivesTheThreePoleExample) {
    const QJsonObject start = duplexer("[]");
    EXPECT_FALSE(control(start, "btnCompute")["enabled"].toBool());
    for (const char* name : {"lblL1", "lbl_l1", "lblC1", "lbl_c1", "lbl_L7", "lblC9"})
        EXPECT_FALSE(control(start, name)["visible"].toBool()) << name;
    EXPECT_EQ(controlText(start, "lblL1"), "The L1 inductor in uH is: ");
    EXPECT_EQ(controlText(start, "lblC9"), "The C9 capacitor in pF is:");

    const QJsonObject r = duplexer(R"([{"select": {"rgPoles": 0}}, {"set": {"edFreq": "7", "edRo": "50"}},
        {"click": "btnCompute"}])");
    EXPECT_TRUE(control(r, "btnCompute")["enabled"].toBool());
    EXPECT_EQ(rowTexts(r, 1, 3), (QStringList{"1.7052", "303.1523", "0.8548", "604.7888", "0.5684", "909.4568"}));
    EXPECT_TRUE(control(r, "lbl_l3")["visible"].toBool());
    EXPECT_FALSE(control(r, "lbl_l4")["visible"].toBool());
    // Rows 4 ... 9 are computed too, from coefficients 1.0: A and B.
    EXPECT_EQ(controlText(r, "lbl_l4"), "1.1368");
    EXPECT_EQ(controlText(r, "lbl_c9"), "454.7284");
}

TEST(DuplexerFrame, NineThenThreeKeepsTheNinePoleTailAndASwitchClears) {
    const QJsonObject r = duplexer(R"([{"select": {"rgPoles": 3}}, {"select": {"rgPoles": 0}},
        {"set": {"edFreq": "7", "edRo": "50"}}, {"click": "btnCompute"}])");
    // g4 = 1.62 of the nine-pole table: L4 = A / 1.62, C4 = 1.62 B.
    EXPECT_EQ(controlText(r, "lbl_l4"), numberText("%.4f", 50 / (6.283185307179586 * 7e6) / 1.62 * 1e6));
    EXPECT_EQ(controlText(r, "lbl_c9"), numberText("%.4f", 1 / (50 * 6.283185307179586 * 7e6) / 0.174 * 1e12));
    for (int i = 4; i <= 9; ++i) EXPECT_FALSE(control(r, "lblC" + QString::number(i))["visible"].toBool()) << i;

    const QJsonObject cleared = duplexer(R"([{"select": {"rgPoles": 0}}, {"set": {"edFreq": "7", "edRo": "50"}},
        {"click": "btnCompute"}, {"select": {"rgPoles": 1}}])");
    for (const QString& text : rowTexts(cleared, 1, 9)) EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(control(cleared, "lbl_l5")["visible"].toBool());
}

TEST(DuplexerFrame, CoefficientsOutliveTheFrameAndBadNumbersChangeNothing) {
    // The nine-pole values stay in the working array across frames.
    const QJsonObject r = duplexer(R"([{"select": {"rgPoles": 3}}, {"new": true}, {"select": {"rgPoles": 0}},
        {"set": {"edFreq": "7", "edRo": "50"}}, {"click": "btnCompute"}])");
    EXPECT_EQ(controlText(r, "lbl_l9"), numberText("%.4f", 0.174 * 50 / (6.283185307179586 * 7e6) * 1e6));

    const QJsonObject bad = duplexer(R"([{"select": {"rgPoles": 0}}, {"set": {"edFreq": "7", "edRo": "fifty"}},
        {"click": "btnCompute"}, {"set": {"edFreq": "seven"}}, {"click": "btnCompute"}])");
    EXPECT_EQ(shownTexts(bad),
              (QStringList{"Impedance is not a numerical value", "Corner frequency is not a numerical value"}));
    EXPECT_EQ(focusName(bad), "edFreq");
    EXPECT_TRUE(controlText(bad, "lbl_l1").isEmpty());
    // A zero impedance computes, as the formatter prints it.
    const QJsonObject zero = duplexer(R"([{"select": {"rgPoles": 0}}, {"set": {"edFreq": "7", "edRo": "0"}},
        {"click": "btnCompute"}])");
    EXPECT_EQ(controlText(zero, "lbl_c1"), "INF");
}

}  // namespace
}  // namespace tx
