// The Load Matching calculator as a user drives it: the worked example's networks and stubs
// cell by cell, parts snapped to E24, the selected network everywhere (Smith chart, SWR chart),
// the frequency unit, the refusals that change nothing, Touchstone files opened, dropped and
// refused, and the exported LTspice schematic simulated in ngspice.
#include "calculators/catalogue.h"
#include "calculators/kit/designed_circuit.h"
#include "calculators/kit/user_actions.h"
#include "core/circuits/nodal_solver.h"
#include "gui/drive_helpers.h"
#include "gui/ltspice_folder.h"
#include "shell/services/app_state.h"
#include "shell/services/scripted_dialogs.h"
#include "support/ltspice_netlist.h"
#include "support/ngspice.h"
#include "widgets/smith_chart_view.h"
#include "widgets/swr_chart.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace tx::test {
namespace {

QJsonArray operator+(QJsonArray a, const QJsonArray& b) {
    for (const auto& step : b) a.append(step);
    return a;
}

QJsonArray match(const QString& r, const QString& x, const QString& f) {
    return {QJsonObject{{"set", QJsonObject{{"edlm_r", r}, {"edlm_x", x}, {"edlm_f", f}}}},
            QJsonObject{{"click", "btnlm_match"}}};
}

QJsonArray rows(const QStringList& a, const QStringList& b, const QStringList& c, const QStringList& d) {
    QJsonArray all;
    for (const QStringList& row : {a, b, c, d}) all.append(QJsonArray::fromStringList(row));
    return all;
}

// 12 - j35 ohms at 7.1 MHz to 50 ohms: both topologies exist (|ZL|^2 = 1369 >= 50 * 12 and
// 12 <= 50). Shunt first, low-pass: Q = sqrt(50 / 12 - 1) = 1.7795, series X = 12 Q + 35 =
// 56.35 ohms (1.263 uH), shunt B = Q / 50 (797.8 pF); the load is 12 ohms with 640.5 pF.
TEST(LoadMatchFrame, TheWorkedExampleListsEveryNetworkAndStub) {
    const QJsonObject out = drive("Load Matching", match("12", "-35", "7.1"));
    EXPECT_TRUE(messageTexts(out).isEmpty());
    const QJsonObject networks = control(out, "tbllm_solutions");
    EXPECT_EQ(networks["headings"].toArray(),
              QJsonArray({"Network", "Series element", "Shunt element", "SWR at f", "SWR < 2 from", "to"}));
    EXPECT_EQ(networks["rows"].toArray(),
              rows({"Both-L, series first", "1.269 µH", "1.433 µH", "1.000", "6.213 MHz", "8.172 MHz"},
                   {"High-pass, series first", "396.0 pF", "631.6 nH", "1.000", "6.477 MHz", "8.145 MHz"},
                   {"Low-pass, shunt first", "1.263 µH", "797.8 pF", "1.000", "6.502 MHz", "7.661 MHz"},
                   {"Both-L, shunt first", "305.9 nH", "629.8 nH", "1.000", "6.293 MHz", "8.306 MHz"}));
    EXPECT_EQ(networks["index"].toInt(), 0);
    // The two stub positions, each with an open and a shorted stub; the open stub is a quarter
    // wave longer than the shorted one.
    EXPECT_EQ(
        control(out, "tbllm_stubs")["rows"].toArray(),
        rows({"Open", "0.0397 λ, 1.107 m", "0.3205 λ, 8.931 m"}, {"Shorted", "0.0397 λ, 1.107 m", "0.0705 λ, 1.964 m"},
             {"Open", "0.1605 λ, 4.473 m", "0.1795 λ, 5.003 m"},
             {"Shorted", "0.1605 λ, 4.473 m", "0.4295 λ, 11.97 m"}));
    EXPECT_EQ(controlText(out, "lbllm_band"), "Across the band: 12.00 Ω in series with 640.5 pF (X at 7.100 MHz)");
    EXPECT_EQ(controlText(out, "lbllm_swr15"), "Selected: SWR < 1.5 from 6.566 MHz to 7.696 MHz");
}

// E24 parts, the nearest by ratio: 1.263 uH -> 1.3 uH, 797.8 pF -> 820 pF, and the SWR they give is no longer 1.
TEST(LoadMatchFrame, SnappedPartsShowTheirValuesAndTheirSwr) {
    const QJsonObject out =
        drive("Load Matching",
              match("12", "-35", "7.1") + QJsonArray{QJsonObject{{"select", QJsonObject{{"cbolm_series", 2}}}}});
    const QJsonArray lowPass = control(out, "tbllm_solutions")["rows"].toArray()[2].toArray();
    EXPECT_EQ(lowPass[1].toString(), "1.300 µH");
    EXPECT_EQ(lowPass[2].toString(), "820.0 pF");
    EXPECT_GT(lowPass[3].toString().toDouble(), 1.01);
}

class LoadMatchWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        calculator_ = findEntry(calculatorCatalogue(), "Load Matching")->create(&window_);
        window_.resize(884, 618);
        window_.show();
    }
    QWidget* frame() const { return calculator_->frame(); }
    template <typename W>
    W* find(const char* name) const {
        return frame()->findChild<W*>(name);
    }
    void set(const char* name, const QString& text) {
        setControlText(find<QLineEdit>(name), text);
        leaveControl(find<QLineEdit>(name));
    }
    void pressMatch() { pressButton(find<QPushButton>("btnlm_match")); }

    ScopedScriptedDialogs dialogs_;
    QWidget window_;
    std::unique_ptr<Calculator> calculator_;
};

// Each row picked puts its network on the Smith chart (from the load to the centre) and its
// SWR across the band (1001 points, lowest at f) on the chart.
TEST_F(LoadMatchWidgets, SelectingANetworkShowsItOnBothCharts) {
    set("edlm_r", "12");
    set("edlm_x", "-35");
    set("edlm_f", "7.1");
    pressMatch();
    auto* table = find<QTableWidget>("tbllm_solutions");
    auto* smith = find<SmithChartView>("smithlm");
    auto* chart = find<SwrChart>("chartlm_swr");
    ASSERT_EQ(table->rowCount(), 4);
    std::vector<std::complex<double>> firstPath;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        table->setCurrentCell(row, 0);
        ASSERT_FALSE(smith->path().empty());
        EXPECT_NEAR(std::abs(smith->path().front() - *smith->load()), 0, 1e-12);
        EXPECT_LT(std::abs(smith->path().back()), 1e-9);
        if (row == 0) {
            firstPath = smith->path();
        } else {
            EXPECT_NE(smith->path(), firstPath);
        }
        const QList<QPointF> points = chart->series()->points();
        ASSERT_EQ(points.size(), 1001);
        const auto lowest = std::min_element(points.begin(), points.end(),
                                             [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        EXPECT_NEAR(lowest->x(), 7.1, 0.01);
        EXPECT_NEAR(lowest->y(), 1, 1e-3);
    }
}

// The selected network with its load is the frame's designed circuit (for the component stress
// and tolerance tools): solved on its own, its input is the 50 ohms of the source.
TEST_F(LoadMatchWidgets, TheSelectedNetworkIsTheDesignedCircuit) {
    EXPECT_TRUE(designedCircuits(frame()).empty());
    set("edlm_r", "12");
    set("edlm_x", "-35");
    set("edlm_f", "7.1");
    pressMatch();
    auto* table = find<QTableWidget>("tbllm_solutions");
    for (int row = 0; row < table->rowCount(); ++row) {
        SCOPED_TRACE(row);
        table->setCurrentCell(row, 0);
        const DesignedCircuits designed = designedCircuits(frame());
        ASSERT_EQ(designed.size(), 1u);
        const Circuit& c = designed[0].circuit;
        EXPECT_TRUE(c.isMatchingNetwork());
        EXPECT_EQ(c.load.resistance, 12);
        ASSERT_NE(c.find("CL"), nullptr);  // the load's 640.5 pF
        const CircuitSolution s = solveCircuit(c, 7.1e6);
        const std::complex<double> zin = s.nodeVoltages[c.source.node] / s.sourceCurrent;
        EXPECT_NEAR(zin.real(), 50, 1e-6);
        EXPECT_NEAR(zin.imag(), 0, 1e-6);
    }
}

// Copy, print and PDF list both tables (the stubs' too, on the page not shown) under their
// headings, and the band's texts.
TEST_F(LoadMatchWidgets, TheReportListsBothTablesUnderTheirHeadings) {
    set("edlm_r", "12");
    set("edlm_x", "-35");
    set("edlm_f", "7.1");
    pressMatch();
    const CalculatorReport report = calculator_->report("Load Matching");
    ASSERT_EQ(report.tables.size(), 2u);
    EXPECT_EQ(report.tables[0].headings,
              QStringList({"Network", "Series element", "Shunt element", "SWR at f", "SWR < 2 from", "to"}));
    ASSERT_EQ(report.tables[0].rows.size(), 4u);
    EXPECT_EQ(report.tables[0].rows[2],
              QStringList({"Low-pass, shunt first", "1.263 µH", "797.8 pF", "1.000", "6.502 MHz", "7.661 MHz"}));
    EXPECT_EQ(report.tables[1].headings, QStringList({"Stub", "Distance from load", "Stub length"}));
    EXPECT_EQ(report.tables[1].rows.size(), 4u);
    QStringList texts;
    for (const ReportText& t : report.texts) texts << t.text;
    EXPECT_TRUE(texts.contains("Across the band: 12.00 Ω in series with 640.5 pF (X at 7.100 MHz)"))
        << texts.join('|').toStdString();
}

// Another unit converts the shown frequency; the match is the same.
TEST_F(LoadMatchWidgets, TheFrequencyUnitConvertsTheShownValue) {
    set("edlm_f", "7.1");
    selectControlIndex(find<QWidget>("cbolm_funit"), 1);
    EXPECT_EQ(find<QLineEdit>("edlm_f")->text(), "7100");
    set("edlm_r", "12");
    set("edlm_x", "-35");
    pressMatch();
    EXPECT_EQ(find<QTableWidget>("tbllm_solutions")->item(2, 1)->text(), "1.263 µH");
}

// A refused input shows its message, takes the focus and changes nothing the last match showed.
TEST(LoadMatchFrame, RefusedInputsChangeNothing) {
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"edlm_f", "0", "The frequency must be above 0"},
        {"edlm_f", "-7", "The frequency must be above 0"},
        {"edlm_r0", "0", "The source resistance must be above 0"},
        {"edlm_vf", "0", "The line velocity factor must lie above 0 and at most 1"},
        {"edlm_vf", "1.2", "The line velocity factor must lie above 0 and at most 1"},
        {"edlm_r", "0", "A lossless network cannot match a load whose resistance is not positive"},
        {"edlm_r", "-5", "A lossless network cannot match a load whose resistance is not positive"},
    };
    const QJsonArray matched = match("12", "-35", "7.1");
    const QJsonObject before = drive("Load Matching", matched);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        const QJsonObject out =
            drive("Load Matching", matched + QJsonArray{QJsonObject{{"set", QJsonObject{{c.field, c.text}}}},
                                                        QJsonObject{{"click", "btnlm_match"}}});
        EXPECT_EQ(messageTexts(out), QStringList{c.message});
        EXPECT_EQ(focusName(out), c.field);
        QJsonObject controls = out["controls"].toObject(), earlier = before["controls"].toObject();
        controls.remove(c.field);
        earlier.remove(c.field);
        EXPECT_EQ(controls, earlier);
    }
}

// Touchstone files of a load of 25 + j10 ohms at 6, 7 and 8 MHz, written into a folder of the test.
class TouchstoneFiles : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& text) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // S11 of 25 + j10 against 50 ohms, as RI.
    static QByteArray sweep(const char* frequencies[3]) {
        const std::complex<double> s = (std::complex<double>(25, 10) - 50.0) / (std::complex<double>(25, 10) + 50.0);
        QByteArray text = "! a test load\r\n# MHz S RI R 50\r\n";
        for (int i = 0; i < 3; ++i)
            text += QByteArray(frequencies[i]) + " " + QByteArray::number(s.real(), 'f', 12) + " " +
                    QByteArray::number(s.imag(), 'f', 12) + "\r\n";
        return text;
    }
    static QJsonObject open(const QString& path) { return QJsonObject{{"answer", path}}; }
    QTemporaryDir folder_;
};

TEST_F(TouchstoneFiles, AnOpenedSweepIsTheLoadAndAFrequencyOutsideItIsRefused) {
    const char* ascending[3] = {"6", "7", "8"};
    const QString good = write("antenna.s1p", sweep(ascending));
    const QJsonArray opened{open(good), QJsonObject{{"click", "btnlm_open"}}};
    const QJsonObject out = drive("Load Matching", opened + match("", "", "7.1"));
    EXPECT_EQ(messageTexts(out), QStringList{"Open Touchstone"});  // the file dialog's caption
    EXPECT_EQ(controlText(out, "lbllm_file"), "antenna.s1p: 3 points, 6.000 MHz to 8.000 MHz");
    EXPECT_EQ(texts(out, {"edlm_r", "edlm_x"}), QStringList({"25.00", "10.00"}));
    EXPECT_EQ(control(out, "tbllm_solutions")["rows"].toArray().size(), 2);  // |ZL|^2 = 725 < 50 * 25
    EXPECT_EQ(controlText(out, "lbllm_band"), "Across the band: the sweep, interpolated between its points");

    const QJsonObject outside = drive("Load Matching", opened + match("", "", "9"));
    EXPECT_EQ(messageTexts(outside).last(), "The frequency lies outside the sweep (6–8 MHz)");
    EXPECT_EQ(focusName(outside), "edlm_f");
    EXPECT_TRUE(control(outside, "tbllm_solutions")["rows"].toArray().isEmpty());
}

// A file that cannot be read is named with its line, and the sweep loaded before stays.
TEST_F(TouchstoneFiles, ARefusedFileKeepsTheLoadItHad) {
    const char* ascending[3] = {"6", "7", "8"};
    const char* descending[3] = {"6", "8", "7"};
    const QString good = write("antenna.s1p", sweep(ascending));
    const struct {
        const char* name;
        QByteArray text;
        const char* says;
    } cases[] = {
        {"words.s1p", "hello world\n", "words.s1p, line 1"},
        {"empty.s1p", "! nothing\n# MHz S RI R 50\n", "empty.s1p"},
        {"descending.s1p", sweep(descending), "descending.s1p, line 5"},
        {"short.s1p", "# MHz S RI R 50\n7 0.1\n", "short.s1p, line 2"},
        {"resistance.s1p", "# MHz S RI R -50\n7 0.1 0.1\n", "resistance.s1p, line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString bad = write(c.name, c.text);
        const QJsonObject out = drive("Load Matching", QJsonArray{open(good), QJsonObject{{"click", "btnlm_open"}},
                                                                  open(bad), QJsonObject{{"click", "btnlm_open"}}});
        const QStringList messages = messageTexts(out);
        ASSERT_EQ(messages.size(), 3);
        EXPECT_TRUE(messages.last().startsWith(c.says)) << messages.last().toStdString();
        EXPECT_EQ(controlText(out, "lbllm_file"), "antenna.s1p: 3 points, 6.000 MHz to 8.000 MHz");
    }
}

// A measured |S11| above 1 is warned about once, with its line, and the sweep is shown.
TEST_F(TouchstoneFiles, AnActiveLoadIsShownWithAWarning) {
    const QString path = write("active.s1p", "# MHz S MA R 50\n6 1.2 0\n7 1.3 10\n8 0.5 0\n");
    const QJsonObject out = drive("Load Matching", QJsonArray{open(path), QJsonObject{{"click", "btnlm_open"}}});
    EXPECT_EQ(messageTexts(out).mid(1), QStringList{"active.s1p, line 2: |S11| is above 1, so the load would be "
                                                    "active; the sweep is shown as measured"});
    EXPECT_EQ(controlText(out, "lbllm_file"), "active.s1p: 3 points, 6.000 MHz to 8.000 MHz");
}

TEST_F(TouchstoneFiles, AFileDroppedOnTheFrameIsOpened) {
    const char* ascending[3] = {"6", "7", "8"};
    const QString path = write("dropped.s1p", sweep(ascending));
    QWidget window;
    const std::unique_ptr<Calculator> calculator = findEntry(calculatorCatalogue(), "Load Matching")->create(&window);
    window.show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(calculator->frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(calculator->frame(), &drop);
    EXPECT_EQ(calculator->frame()->findChild<QLabel*>("lbllm_file")->text(),
              "dropped.s1p: 3 points, 6.000 MHz to 8.000 MHz");
    EXPECT_EQ(calculator->frame()->findChild<SmithChartView*>("smithlm")->trace().size(), 3u);
}

// Each network exported, read back as a netlist and driven in ngspice: V1 (AC 2) behind
// Rs = 50 ohms gives V(in) = 1 exactly when the network's input is 50 ohms. The loads draw every
// branch of the schematic: both topologies, a single series part (on the r = 1 circle) and a
// single shunt part (on g = 1: 1 / (0.02 + j0.01) = 40 - j20 ohms), loads with a capacitor, an
// inductor and none.
TEST_F(LoadMatchWidgets, EachExportedNetworkMatchesInNgspice) {
    ScopedLtspiceFolder ltspice;
    app().paths.ltspiceFolder = ltspice.path();
    app().paths.ltspiceFolderExists = true;
    calculator_ = findEntry(calculatorCatalogue(), "Load Matching")->create(&window_);  // sees the folder
    const struct {
        const char *r, *x;
    } loads[] = {{"12", "-35"}, {"50", "40"}, {"40", "-20"}, {"200", "0"}, {"20", "30"}};
    int exported = 0;
    QStringList networks;
    for (const auto& load : loads) {
        set("edlm_r", load.r);
        set("edlm_x", load.x);
        set("edlm_f", "7.1");
        pressMatch();
        auto* table = find<QTableWidget>("tbllm_solutions");
        ASSERT_GT(table->rowCount(), 0) << load.r << " " << load.x;
        for (int row = 0; row < table->rowCount(); ++row) {
            SCOPED_TRACE(std::string(load.r) + " " + load.x + " row " + std::to_string(row));
            table->setCurrentCell(row, 0);
            networks << table->item(row, 0)->text();
            const QString name = "network" + QString::number(++exported);
            dialogs_->queueAnswer(name);
            pressButton(find<QPushButton>("btnlm_export"));
            const QString schematic = ltspice.read(name + ".asc");
            ASSERT_FALSE(schematic.isEmpty());
            EXPECT_TRUE(QFile::exists(ltspice.path() + name + ".plt"));
            const auto result = runNgspice("load_match_export", netlistFromSchematic(schematic.toStdString()),
                                           "ac lin 1 7.1e6 7.1e6", "v(in)");
            if (!result) GTEST_SKIP() << "ngspice is not installed";
            ASSERT_EQ(result->size(), 1u) << schematic.toStdString();
            EXPECT_NEAR((*result)[0][1], 1, 1e-5);
            EXPECT_NEAR((*result)[0][2], 0, 1e-5);
        }
    }
    EXPECT_TRUE(networks.contains("Single element, series")) << networks.join(", ").toStdString();
    EXPECT_TRUE(networks.contains("Single element, shunt")) << networks.join(", ").toStdString();
}

}  // namespace
}  // namespace tx::test
