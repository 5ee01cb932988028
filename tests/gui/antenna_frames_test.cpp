// The antenna frames through tellurix-drive: worked examples, messages and focus, values
// kept across frames, the reports saved as RTF (read back, opened by unrtf) and printed to
// PDF, and the NEC decks run through nec2c.
#include "calculators/antennas/lpda_frame.h"
#include "calculators/antennas/report_output.h"
#include "gui/drive_helpers.h"
#include "shell/services/app_state.h"
#include "support/nec2c.h"
#include "support/rtf_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tx {
namespace {

using test::control;
using test::controlText;
using test::drive;
using test::focusName;
using test::messageTexts;
using test::steps;
using test::texts;

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList lines(const QString& text) { return text.split('\n'); }

QStringList rtfLines(const QString& path) {
    QStringList list;
    for (const std::string& line : test::readRtfLines(fileBytes(path).toStdString()))
        list << QString::fromStdString(line);
    return list;
}

QJsonObject driveWithPrinter(const QString& calculator, const QJsonArray& stepList, const QString& pdf) {
    return runDriveScript(QJsonObject{{"calculator", calculator}, {"steps", stepList}, {"printTo", pdf}});
}

// Saved, read back line for line, opened by unrtf with the same words; printed with the
// words in order, the title and the orientation.
void checkReport(const QString& calculator, const char* makeTable, const QString& memo, const QString& file,
                 const QString& title, const QString& pageSize) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QJsonArray stepList = steps(makeTable);
    const QString save = memo == "Ant1Memo1" ? "btnAnt1Save" : "btnAnt2Save";
    const QString print = memo == "Ant1Memo1" ? "btnAnt1Print" : "btnAnt2Print";
    stepList.append(QJsonObject{{"click", save}});
    stepList.append(QJsonObject{{"click", print}});
    const QJsonObject out = driveWithPrinter(calculator, stepList, pdf);
    const QString path = documentsFolder() + "/" + file;
    EXPECT_EQ(messageTexts(out), QStringList{"File Saved to: " + QDir::toNativeSeparators(path)});
    const QStringList shown = lines(controlText(out, memo));
    ASSERT_GT(shown.size(), 3);
    EXPECT_EQ(rtfLines(path), shown);

    const QString unrtf = run("unrtf", {"--text", path});
    const QStringList words = controlText(out, memo).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    const QStringList unrtfWords =
        unrtf.section("-----------------\n", -1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    EXPECT_EQ(unrtfWords, words);

    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(title) + "\\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+" + pageSize))) << info.toStdString();
    // The printed page adds its page number; every word of the table comes in order.
    const QStringList pdfWords =
        run("pdftotext", {"-layout", pdf, "-"}).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    int next = 0;
    for (const QString& word : pdfWords)
        if (next < words.size() && word == words[next]) ++next;
    EXPECT_EQ(next, words.size()) << "missing from the PDF: " << words.value(next).toStdString();
}

TEST(VerticalAntenna, ExampleLinesAndUnitsAcrossFrames) {
    const QJsonObject feet = drive("Antenna 1", steps(R"([{"select": {"rgbWaveLenght": 0}}])"));
    const QStringList table = lines(controlText(feet, "Ant1Memo1"));
    ASSERT_EQ(table.size(), 25);
    EXPECT_EQ(table[0], "1/4 Wave Vertical Antenna");
    EXPECT_EQ(table[2], QString(20, ' ') +
                            "0.00           0.10           0.20           0.30           0.40"
                            "           0.50");
    EXPECT_EQ(table[3],
              "160m -- 1.85Mhz     126.49 ft      125.81 ft      125.13 ft      124.47 ft      123.81 ft"
              "      123.16 ft");
    EXPECT_EQ(table[12],
              "20M -- 14Mhz        16.71 ft       16.60 ft       16.48 ft       16.36 ft       16.25 ft"
              "       16.14 ft");
    // The unit chosen in one frame is used by the next one's wavelength click.
    const QJsonObject kept = drive("Antenna 1", steps(R"([{"select": {"rgbMeasure": 4}}, {"new": true},
        {"select": {"rgbWaveLenght": 1}}])"));
    EXPECT_EQ(control(kept, "rgbMeasure")["index"].toInt(), -1);
    const QStringList inches = lines(controlText(kept, "Ant1Memo1"));
    EXPECT_EQ(inches[0], "1/2 Wave Vertical Antenna");
    EXPECT_TRUE(inches[12].startsWith("20M -- 14Mhz        401.14 in")) << inches[12].toStdString();
}

TEST(VerticalAntenna, SavesAndPrintsTheTable) {
    checkReport("Antenna 1", R"([{"select": {"rgbMeasure": 0}}])", "Ant1Memo1", "myVerticalAntenna.rtf",
                "Vertical Antenna - Ostrella", "842 x 595");
}

const char* const kDipoleFeet = R"([{"select": {"rgAnt2Type": 2}}, {"select": {"gbAnt2UOM": 3}},
    {"set": {"edAnt2Lower": "1", "edAnt2Upper": "2", "edAnt2Increment": "0.25"}}, {"click": "btnAnt2Compute"}])";

TEST(WireLengths, TableWithTheStepAboveTheUpperEdge) {
    const QJsonObject before = drive("Antenna 2", steps(R"([{"select": {"rgAnt2Type": 2}}])"));
    EXPECT_FALSE(control(before, "gbAnt2UserInput")["enabled"].toBool());
    const QJsonObject out = drive("Antenna 2", steps(kDipoleFeet));
    EXPECT_TRUE(control(out, "gbAnt2UserInput")["enabled"].toBool());
    EXPECT_EQ(lines(controlText(out, "edAnt2Results")),
              QStringList({"1/2 Wavelength Dipole 1 - 2 Mhz", "", "Frequency\tLength (ft)  ", "1.000\t\t468.000",
                           "1.250\t\t374.400", "1.500\t\t312.000", "1.750\t\t267.429", "2.000\t\t234.000",
                           "2.250\t\t208.000"}));
    // A new frame starts with no choice and the input disabled.
    const QJsonObject next = drive("Antenna 2", steps(R"([{"select": {"rgAnt2Type": 2}}, {"select": {"gbAnt2UOM": 3}},
        {"new": true}])"));
    EXPECT_EQ(control(next, "rgAnt2Type")["index"].toInt(), -1);
    EXPECT_FALSE(control(next, "gbAnt2UserInput")["enabled"].toBool());
}

TEST(WireLengths, RefusalsKeepTableAndFocus) {
    const struct {
        const char *lower, *upper, *increment, *message;
    } cases[] = {
        {"x", "2", "1", "The value entered for Lower Frequency is not a numerical value. Try again"},
        {"1", "2 MHz", "1", "The value entered for Upper Frequency is not a numerical value. Try again"},
        {"1", "2", "", "The value entered for Frequency Increment is not a numerical value. Try again"},
        {"1", "2", "0", "Frequency Increment must be greater than 0, try again"},
        {"1", "2", "NAN", "Frequency Increment must be greater than 0, try again"},
        {"1", "INF", "1", "The table would have more than 100000 lines, try a larger Frequency Increment"},
        {"1", "2", "1e-9", "The table would have more than 100000 lines, try a larger Frequency Increment"},
    };
    for (const auto& c : cases) {
        QJsonArray stepList = steps(kDipoleFeet);
        stepList.append(QJsonObject{
            {"set",
             QJsonObject{{"edAnt2Lower", c.lower}, {"edAnt2Upper", c.upper}, {"edAnt2Increment", c.increment}}}});
        stepList.append(QJsonObject{{"click", "btnAnt2Compute"}});
        const QJsonObject out = drive("Antenna 2", stepList);
        EXPECT_EQ(messageTexts(out), QStringList{c.message});
        EXPECT_EQ(lines(controlText(out, "edAnt2Results")).size(), 9) << c.message;
        EXPECT_EQ(focusName(out), "btnAnt2Compute") << c.message;
    }
}

TEST(WireLengths, SavesAndPrintsTheTable) {
    checkReport("Antenna 2", kDipoleFeet, "edAnt2Results", "myAntennas.rtf", "Antenna Calculations - Ostrella",
                "595 x 842");
}

TEST(ReportSaving, RefusesUnknownOrUnwritableFolders) {
    const QString kept = app().paths.documentsFolder;
    QTemporaryDir dir;
    const QString blocker = dir.filePath("Documents");
    QFile(blocker).open(QIODevice::WriteOnly);  // a file where the folder should be
    for (const QString& folder : {QString(), blocker}) {
        app().paths.documentsFolder = folder;
        EXPECT_THROW(saveInDocuments("myAntennas.rtf", "x"), std::runtime_error) << folder.toStdString();
    }
    app().paths.documentsFolder = blocker;
    try {
        saveInDocuments("myAntennas.rtf", "x");
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what()).contains(QDir::toNativeSeparators(blocker + "/myAntennas.rtf")))
            << error.what();
    }
    app().paths.documentsFolder = kept;
}

TEST(Mobile, WorkedExampleAndRefusals) {
    const char* const example = R"([{"set": {"edFreq": "7.2", "edHeight": "8", "edDiameter_R": "0.5",
        "edDiameter_C": "2", "edLength": "3"}}, {"click": "btnCompute"}])";
    const QStringList results{"lblC", "lblxc", "lbll", "lblLength", "lblDiameter", "lblTurns", "lblR"};
    const QJsonObject out = drive("Mobile Antenna", steps(example));
    EXPECT_EQ(texts(out, results),
              QStringList({"29.24 pf", "755.90 ohms", "16.71 uh", "3.00 in", "2.00 in", "25.5", "1.30 ohms"}));
    const struct {
        const char *edit, *text, *message, *focus;
    } cases[] = {
        {"edFreq", "x", "Frequency is not a numerical value, try again", "edFreq"},
        {"edLength", "", "Coil length is not a numerical value, try again", "edLength"},
        {"edFreq", "55.01", "This program is for HF antennas with a frequency less than 55 Mhz. Try again",
         "btnCompute"},
        {"edHeight", "33.5",
         "The length of the antenna must be less than 1/4 wavelength\nAt 7.20 MHz, 1/4 wavelength = 32.50 feet\n"
         "Please try again",
         "btnCompute"},
    };
    for (const auto& c : cases) {
        QJsonArray stepList = steps(example);
        stepList.append(QJsonObject{{"set", QJsonObject{{c.edit, c.text}}}});
        stepList.append(QJsonObject{{"click", "btnCompute"}});
        const QJsonObject refused = drive("Mobile Antenna", stepList);
        EXPECT_EQ(messageTexts(refused), QStringList{c.message});
        EXPECT_EQ(focusName(refused), c.focus) << c.message;
        EXPECT_EQ(controlText(refused, "lblC"), "29.24 pf");
    }
}

TEST(Moxon, MendedExampleAndItsNecDeck) {
    const QJsonObject out = drive("Moxon Antenna", steps(R"([{"set": {"edFreq": "14.15", "edDiameter": "2"}},
        {"select": {"rgUnits": 1}}, {"click": "Button1"}, {"click": "btnMoxonNec"}])"));
    const QString nec = documentsFolder() + "/myMoxon.nec";
    EXPECT_EQ(messageTexts(out), QStringList{"File Saved to: " + QDir::toNativeSeparators(nec)});
    EXPECT_EQ(texts(out, {"lba_mm", "lbb_mm", "lbc_mm", "lbd_mm", "lbe_mm"}),
              QStringList({"7722.39", "1176.01", "196.50", "1435.61", "2808.13"}));
    EXPECT_EQ(texts(out, {"lba_mt", "lbe_mt"}), QStringList({"7.72239", "2.80813"}));
    EXPECT_EQ(texts(out, {"lba_ft", "lbc_in"}), QStringList({"25.3359", "7.736"}));
    const auto sim = test::runNec2c("moxon_drive", fileBytes(nec).toStdString());
    ASSERT_TRUE(sim && sim->feed.size() == 1);
    EXPECT_LT(test::swr(sim->feed[0].impedance), 1.5);

    const QJsonObject noUnit = drive("Moxon Antenna", steps(R"([{"set": {"edFreq": "14.15", "edDiameter": "2"}},
        {"click": "Button1"}])"));
    EXPECT_EQ(messageTexts(noUnit), QStringList{"You must select a unit type for wire diameter"});
    EXPECT_EQ(focusName(noUnit), "rgUnits");
    EXPECT_EQ(controlText(noUnit, "lba_mm"), "00");
    EXPECT_FALSE(control(noUnit, "btnMoxonNec")["enabled"].toBool());
}

TEST(Lpda, WorkedExampleReportAndCombos) {
    setLpdaClock([] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2)); });
    const QJsonObject out = drive("LPDA Design", steps(R"([{"type": {"edF1": "14"}}, {"type": {"edFN": "30"}},
        {"click": "btnMake"}, {"click": "btnMake"}])"));
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(texts(out, {"lbl_B", "lbl_opt", "lbl_apex", "lbl_bar", "lbl_bs", "lbl_n", "lbl_l", "lbl_zterm", "lbl_zcn",
                          "lbl_zcfeed"}),
              QStringList({"2.143", "0.156", "1.813", "1.414", "3.030", "8", "6.5955", "2.677", "430.611", "60.798"}));
    EXPECT_EQ(control(out, "tbSpacing")["maximum"].toInt(), 155);
    EXPECT_TRUE(control(out, "GridPanel1")["visible"].toBool());
    EXPECT_EQ(focusName(out), "edF1");
    const QJsonArray elements = control(out, "cbo_l")["items"].toArray();
    ASSERT_EQ(elements.size(), 8);  // a second "Make" lists them once
    EXPECT_EQ(controlText(out, "cbo_l"), "   Dipole L1 = 10.7069 m");
    EXPECT_EQ(control(out, "cbo_d")["items"].toArray().size(), 7);
    EXPECT_EQ(controlText(out, "cbo_d"), "  d1,2 = 1.4561 m, i.e. L2 @ 1.4561 m");
    const QStringList report = lines(controlText(out, "Memo1"));
    const QLocale locale;
    EXPECT_EQ(report[0], "LPDA design " + locale.toString(QDate(2026, 3, 7), QLocale::ShortFormat) + " " +
                             locale.toString(QTime(9, 5, 2), QLocale::LongFormat));
    EXPECT_EQ(
        report.mid(1, 13),
        QStringList({"", "INPUT", "\tLowest frequency f\u2081 = 14 MHz", "\tHighest frequency fn = 30 MHz",
                     "\tDiameter of the shortest element \u00f8 = 10 mm",
                     "\tCharacteristic input impedance Zc_in = 50 \u03a9", "\tTaper \u03c4 = 0.8500",
                     "\tOptimal relative spacing \u03c3\u2092 = 0.1555", "\tChosen relative spacing \u03c3 = 0.0680",
                     "", "RESULTING DESIGN", "\tNumber of elements [N] = 8", "\tDipole element lengths:"}));
    EXPECT_EQ(report.mid(22),
              QStringList({"\tSum of all dipole lengths = 51.9290 m", "", "\tDistances between the element centres",
                           "\tand their position along the boom:", "\t  d1,2 = 1.4561 m, i.e. L2 @ 1.4561 m",
                           "\t  d2,3 = 1.2377 m, i.e. L3 @ 2.6938 m", "\t  d3,4 = 1.0521 m, i.e. L4 @ 3.7459 m",
                           "\t  d4,5 = 0.8942 m, i.e. L5 @ 4.6402 m", "\t  d5,6 = 0.7601 m, i.e. L6 @ 5.4003 m",
                           "\t  d6,7 = 0.6461 m, i.e. L7 @ 6.0464 m", "\t  d7,8 = 0.5492 m, i.e. L8 @ 6.5955 m",
                           "\tBoom length L = 6.5955 m", "", "Length of the terminating stub \u2113_Zterm = 2.6767 m",
                           "Required characteristic impedance of the feeder",
                           "connecting the elements Zc_feed = 60.8 \u03a9"}));
}

TEST(Lpda, RefusalsChangeNothing) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {R"([{"click": "btnMake"}])", "Frequency values must be greater than 0, try again"},
        {R"([{"type": {"edF1": "30"}}, {"type": {"edFN": "1"}}, {"click": "btnMake"}])",
         "The number of elements must be between 1 and 1000, check the frequencies, try again"},
        {R"([{"type": {"edF1": "14"}}, {"type": {"edFN": "INF"}}, {"click": "btnMake"}])",
         "The number of elements must be between 1 and 1000, check the frequencies, try again"},
    };
    for (const auto& c : cases) {
        const QJsonObject out = drive("LPDA Design", steps(c.script));
        EXPECT_EQ(messageTexts(out), QStringList{c.message});
        EXPECT_FALSE(control(out, "GridPanel1")["visible"].toBool()) << c.message;
        EXPECT_EQ(control(out, "tbSpacing")["maximum"].toInt(), 187) << c.message;
    }
    // The kept divisor checks its button in a new frame, so the report names the unit used.
    const QJsonObject kept = drive("LPDA Design", steps(R"([{"click": "rbInches"}, {"new": true},
        {"type": {"edF1": "14"}}, {"type": {"edFN": "30"}}, {"click": "btnMake"}])"));
    EXPECT_TRUE(control(kept, "rbInches")["checked"].toBool());
    EXPECT_EQ(lines(controlText(kept, "Memo1")).value(5), "\tDiameter of the shortest element \u00f8 = 10 in");
}

TEST(Hentenna, ExampleInTwoUnitsAndTheDeck) {
    const QStringList labels{"lblLength", "lblHeight", "lblWidth", "lblMatch"};
    const QJsonObject out = drive("Hentenna", steps(R"([{"type": {"edFreq": "14.2"}}, {"click": "btnCompute"}])"));
    EXPECT_EQ(texts(out, labels), QStringList({"1108.7324", "415.7746", "138.5915", "108.8028"}));
    const QJsonObject metres = drive("Hentenna", steps(R"([{"type": {"edFreq": "14.2"}}, {"leave": "edFreq"},
        {"select": {"rgUOM": 3}}, {"click": "btnHentennaNec"}])"));
    EXPECT_EQ(texts(metres, labels), QStringList({"28.1618", "10.5607", "3.5202", "2.7636"}));
    EXPECT_TRUE(fileBytes(documentsFolder() + "/myHentenna.nec").contains("CM Wire radius 1 mm"));
    const QJsonObject none = drive("Hentenna", steps(R"([{"select": {"rgUOM": 1}}])"));
    // Leaving the empty frequency edit for the unit reports it first.
    EXPECT_EQ(messageTexts(none), QStringList({"Frequency must be a numerical value greater than 0, try again",
                                               "Frequency must be a value greater than 0, try again"}));
    EXPECT_EQ(controlText(none, "lblLength"), "   ");
}

TEST(Yagi, ExamplesTheKeptUnitAndADecimalComma) {
    const QStringList labels{"lblRef", "lblDri", "lblDir1", "lblDir2", "LBLd1", "LBLd2", "lblD3", "lblBoom"};
    const QJsonObject feet = drive("Yagi Antenna", steps(R"([{"set": {"edFreq": "14"}}, {"click": "Button1"}])"));
    EXPECT_EQ(texts(feet, labels), QStringList({"35.238", "33.923", "31.174", "30.935", "10.670", "12.883", "14.920",
                                                "Boom Length = 38.473"}));
    const QJsonObject metres = drive("Yagi Antenna", steps(R"([{"set": {"edFreq": "14"}},
        {"select": {"cboUOM": 2}}, {"new": true}, {"set": {"edFreq": "14"}}, {"click": "Button1"}])"));
    EXPECT_EQ(controlText(metres, "cboUOM"), "Meters");
    EXPECT_EQ(texts(metres, labels),
              QStringList({"10.740", "10.340", "9.502", "9.429", "3.252", "3.927", "4.548", "Boom Length = 11.727"}));
    const QJsonObject empty = drive("Yagi Antenna", steps(R"([{"select": {"cboUOM": 1}}])"));
    EXPECT_EQ(messageTexts(empty), QStringList{"Frequency must be a numerical value, try again"});
    EXPECT_EQ(focusName(empty), "edFreq");
    const QJsonObject comma = drive("Yagi Antenna", steps(R"([{"set": {"edFreq": "14,0"}}, {"select": {"cboUOM": 2}},
        {"click": "btnYagiNec"}])"),
                                    "de_DE");
    EXPECT_EQ(controlText(comma, "lblRef"), "10,740");
    const QString deck = QString::fromUtf8(fileBytes(documentsFolder() + "/myYagi.nec"));
    EXPECT_TRUE(deck.contains("FR 0 1 0 0 14.000000 0")) << deck.toStdString();
}

}  // namespace
}  // namespace tx
