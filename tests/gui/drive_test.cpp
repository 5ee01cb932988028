// tellurix-drive: scripts in, controls, messages and focus out.
#include "calculators/catalogue.h"
#include "drive/control_snapshot.h"
#include "gui/drive_helpers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tx {
namespace {

using test::controlText;
using test::driveJson;

TEST(Drive, RunsAnLNetworkScript) {
    const QJsonObject out = driveJson(R"({"calculator": "L Network", "steps": [
        {"set": {"edln_r1": "50", "edln_r2": "200", "edln_freq": "7"}},
        {"click": "btnln_compute"}]})");
    EXPECT_EQ(controlText(out, "lblln_c1"), "196.90 pf");
    EXPECT_EQ(controlText(out, "lblln_l"), "1.97 uh");
    EXPECT_EQ(controlText(out, "lblln_xc1"), "115.47 ohms");
    EXPECT_EQ(controlText(out, "lblln_xl"), "86.60 ohms");
    EXPECT_EQ(test::control(out, "edln_r1")["class"].toString(), "QLineEdit");
    EXPECT_TRUE(test::control(out, "btnln_compute")["enabled"].toBool());
    EXPECT_EQ(out["focus"].toString(), "btnln_compute");
    EXPECT_TRUE(out["messages"].toArray().isEmpty());
}

TEST(Drive, TypesRecreatesAndDrivesTheMainWindow) {
    const QJsonObject typed = driveJson(R"({"calculator": "Reverse L Network", "steps": [
        {"type": {"edrln_r1": "50"}}, {"type": {"edrln_r2": "200"}}, {"type": {"edrln_freq": "7"}},
        {"click": "btnrln_compute"}, {"new": true}]})");
    EXPECT_EQ(controlText(typed, "edrln_r1"), "");  // the new instance starts empty
    EXPECT_EQ(controlText(typed, "lblrln_c1"), "");

    const QJsonObject main = driveJson(R"({"window": "main",
        "config": {"siteUrl": "http://127.0.0.1:9", "bulletinUrl": "http://127.0.0.1:9/wwv.txt", "probeHost": "127.0.0.1:9"},
        "steps": [{"select": {"ListBox1": "Inverted L Network"}},
                  {"set": {"ediln_r1": "200", "ediln_r2": "50", "ediln_freq": "7"}}, {"click": "btnils_compute"}]})");
    EXPECT_EQ(controlText(main, "lbliln_c1"), "196.90 pf");
    EXPECT_EQ(controlText(main, "ListBox1"), "Inverted L Network");
    EXPECT_FALSE(test::control(main, "CheckforUpdate1")["visible"].toBool());
}

// Both circuit dialogs of the Tools menu: their edits set, buttons clicked, the stress table as
// rows of texts, the tolerance run waited for by "settle", a refusal's message and focus.
TEST(Drive, DrivesTheCircuitDialogs) {
    const QJsonObject out = driveJson(R"({"window": "main",
        "config": {"siteUrl": "http://127.0.0.1:9", "bulletinUrl": "http://127.0.0.1:9/wwv.txt", "probeHost": "127.0.0.1:9"},
        "steps": [{"settle": 20000}, {"select": {"ListBox1": "L Network"}},
                  {"set": {"edln_r1": "50", "edln_r2": "200", "edln_freq": "7"}}, {"click": "btnln_compute"},
                  {"click": "ComponentStress1"}, {"set": {"edStressPower": "1500"}}, {"click": "btnStressCompute"},
                  {"click": "btnStressPrint"}, {"click": "Tolerance1"}]})");
    ASSERT_EQ(out["printed"].toArray().size(), 1);
    EXPECT_EQ(out["printed"].toArray()[0].toObject()["title"].toString(), "Component Stress - L Network");
    EXPECT_TRUE(test::control(out, "ComponentStress1")["enabled"].toBool());
    EXPECT_FALSE(test::control(out, "Tolerance1")["enabled"].toBool());
    const QJsonObject table = test::control(out, "tblStress");
    EXPECT_EQ(table["headings"].toArray().first().toString(), "Element");
    const QJsonArray rows = table["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toArray()[0].toString(), "C1");
    EXPECT_EQ(rows[1].toArray()[2].toString(), "547.72");  // sqrt(1500 x 200) V across the load
    EXPECT_TRUE(test::control(out, "frmTolerance").isEmpty()) << "Tolerance is disabled for a network";

    const QJsonObject tol = driveJson(R"({"window": "main",
        "config": {"siteUrl": "http://127.0.0.1:9", "bulletinUrl": "http://127.0.0.1:9/wwv.txt", "probeHost": "127.0.0.1:9"},
        "steps": [{"settle": 20000}, {"select": {"ListBox1": "Low Pass Filter"}}, {"select": {"gbFilter": 1}},
                  {"set": {"edFreq": "7"}}, {"click": "Tolerance1"},
                  {"set": {"edTolDraws": "200", "edTolQ": "ideal"}}, {"select": {"cboTolDist": 1}},
                  {"click": "btnTolRun"}, {"settle": 20000},
                  {"set": {"edTolSeed": "seven"}}, {"click": "btnTolRun"}]})");
    EXPECT_TRUE(controlText(tol, "lblTolF3").startsWith("Upper -3 dB edge (MHz): median "))
        << controlText(tol, "lblTolF3").toStdString();
    EXPECT_EQ(test::control(tol, "prgTol")["index"].toInt(), 200);
    EXPECT_EQ(test::control(tol, "cboTolDist")["index"].toInt(), 1);
    EXPECT_TRUE(test::control(tol, "btnTolRun")["enabled"].toBool());
    EXPECT_EQ(test::messageTexts(tol).last(), "Seed must be a whole number from 0 to 18446744073709551615");
    EXPECT_EQ(tol["focus"].toString(), "edTolSeed");
}

// A script answers the file choosers of Save and Open Design, and turns Remember Inputs on.
TEST(Drive, AnswersTheDesignFileChoosersAndRemembersInputsWhenAsked) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("l.tellurix");
    const auto script = [&](bool remember) {
        return runDriveScript(QJsonObject{{"window", "main"},
                                          {"config", QJsonObject{{"siteUrl", "http://127.0.0.1:9"},
                                                                 {"probeHost", "127.0.0.1:9"},
                                                                 {"bulletinUrl", "http://127.0.0.1:9/wwv.txt"},
                                                                 {"rememberInputs", remember}}},
                                          {"steps", test::steps(R"([{"select": {"ListBox1": "L Network"}},
                {"set": {"edln_r1": "50", "edln_r2": "200", "edln_freq": "7"}}, {"leave": "edln_freq"},
                {"select": {"ListBox1": "SWR"}}, {"select": {"ListBox1": "L Network"}}])")}});
    };
    EXPECT_EQ(controlText(script(false), "edln_r1"), "");
    EXPECT_EQ(controlText(script(true), "edln_r1"), "50");

    const QJsonObject saved = runDriveScript(QJsonObject{
        {"window", "main"},
        {"config", QJsonObject{{"siteUrl", "http://127.0.0.1:9"},
                               {"probeHost", "127.0.0.1:9"},
                               {"bulletinUrl", "http://127.0.0.1:9/wwv.txt"}}},
        {"steps",
         QJsonArray{QJsonObject{{"select", QJsonObject{{"ListBox1", "L Network"}}}},
                    QJsonObject{{"set", QJsonObject{{"edln_r1", "50"}, {"edln_r2", "200"}, {"edln_freq", "7"}}}},
                    QJsonObject{{"click", "btnln_compute"}}, QJsonObject{{"answer", path}},
                    QJsonObject{{"click", "SaveDesign1"}}, QJsonObject{{"select", QJsonObject{{"ListBox1", "SWR"}}}},
                    QJsonObject{{"answer", path}}, QJsonObject{{"click", "OpenDesign1"}}}}});
    EXPECT_EQ(controlText(saved, "ListBox1"), "L Network");
    EXPECT_EQ(controlText(saved, "lblln_l"), "1.97 uh");
    QStringList kinds;
    for (const auto& m : saved["messages"].toArray()) kinds << m.toObject()["kind"].toString();
    EXPECT_EQ(kinds.filter(QRegularExpression("^(save|open|information)$")), QStringList({"save", "open"}));
}

// Typing sends any text key by key: full-width digits, an emoji (a pair of UTF-16 halves),
// accented and plain letters; the frame's handlers see the text as typed.
TEST(Drive, TypesTextBeyondLatin1) {
    const QJsonObject typed = driveJson(R"({"calculator": "L Network", "steps": [
        {"type": {"edln_r1": "\uFF11\uFF12", "edln_r2": "5\uD83D\uDE00\u00E9x"}},
        {"click": "btnln_compute"}]})");
    EXPECT_EQ(controlText(typed, "edln_r1"), QString::fromUtf8("\uFF11\uFF12"));
    EXPECT_EQ(controlText(typed, "edln_r2"), QString::fromUtf8("5\U0001F600\u00E9x"));
    EXPECT_EQ(test::messageTexts(typed), QStringList{"Impednace R1 is not a numerical value, try again"});
}

TEST(Drive, RefusesMalformedScripts) {
    EXPECT_THROW(driveJson(R"({"calculator": "No Such Thing", "steps": []})"), ScriptError);
    EXPECT_THROW(driveJson(R"({"calculator": "L Network", "steps": [{"click": "btnNothing"}]})"), ScriptError);
    EXPECT_THROW(driveJson(R"({"calculator": "L Network", "steps": [{"jump": 1}]})"), ScriptError);
}

TEST(Drive, ListsTheCatalogueAndExitsTwoOnABadScript) {
    const QString program = QCoreApplication::applicationDirPath() + "/tellurix-drive";
    QProcess list;
    list.start(program, {"--list"});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, displayOrder(calculatorCatalogue()));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "Active Filters");
    EXPECT_EQ(lines[lines.indexOf("dB Calculator") - 1], "Custom Transmission Lines");  // case-blind order
    EXPECT_EQ(lines.last(), "Yagi Antenna");

    QProcess bad;
    bad.start(program, {});
    bad.write(R"({"calculator": "Nope", "steps": []})");
    bad.closeWriteChannel();
    ASSERT_TRUE(bad.waitForFinished(30000));
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_TRUE(bad.readAllStandardError().contains("unknown calculator: Nope"));
}

// A table shows in the snapshot as its headings and its cells, row by row, with the current row.
TEST(Drive, SnapshotsATableCellByCell) {
    QWidget root;
    auto* table = new QTableWidget(2, 2, &root);
    table->setObjectName("tblSample");
    table->setHorizontalHeaderLabels({"Network", "SWR at f"});
    const char* cells[2][2] = {{"Low-pass", "1.00"}, {"High-pass", "1.02"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) table->setItem(r, c, new QTableWidgetItem(cells[r][c]));
    table->setCurrentCell(1, 0);

    const QJsonObject d = snapshotControls(&root)["tblSample"].toObject();
    EXPECT_EQ(d["headings"].toArray(), (QJsonArray{"Network", "SWR at f"}));
    EXPECT_EQ(d["rows"].toArray(), (QJsonArray{QJsonArray{"Low-pass", "1.00"}, QJsonArray{"High-pass", "1.02"}}));
    EXPECT_EQ(d["index"].toInt(), 1);
}

}  // namespace
}  // namespace tx
