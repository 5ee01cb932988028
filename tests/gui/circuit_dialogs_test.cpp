// The Tools menu on the hosted calculator's designed circuit: which calculators enable
// Component Stress and Tolerance, the stress table against the L network's closed form, the
// dialogs' refusals of bad input, and the tolerance run (a band of no width, the same seed,
// Cancel).
#include "calculators/catalogue.h"
#include "calculators/kit/designed_circuit.h"
#include "calculators/kit/number_io.h"
#include "core/filters/component_value.h"
#include "core/numbers/numbers.h"
#include "gui/desktop_window_fixture.h"
#include "gui/worked_examples.h"
#include "shell/window/circuit_tools.h"
#include "shell/window/main_window.h"
#include "shell/window/tolerance_dialog.h"
#include "widgets/tolerance_chart.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace tx {
namespace {

class CircuitDialogs : public test::DesktopWindowTest {
protected:
    void SetUp() override {
        DesktopWindowTest::SetUp();
        window_ = std::make_unique<TMainForm>(config(), calculatorCatalogue());
        activate(window_.get());
    }
    void TearDown() override {
        window_.reset();
        DesktopWindowTest::TearDown();
    }
    QAction* action(const char* name) const { return window_->findChild<QAction*>(name); }
    template <typename T>
    T* control(const char* name) const {
        T* c = window_->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Hosts the calculator and works its example.
    void design(const QString& calculator, const test::Example& example) {
        window_->selectCalculator(calculator);
        test::workWithMouse(window_->currentFrame(), example);
        QApplication::processEvents();
    }
    void design(const QString& calculator) { design(calculator, test::examples().at(calculator)); }
    void open(const char* actionName) {
        QAction* a = action(actionName);
        ASSERT_TRUE(a->isEnabled()) << actionName;
        a->trigger();
        QApplication::processEvents();
    }
    QStringList messages() const {
        QStringList texts;
        for (const RecordedMessage& m : dialogs_->messages()) texts << m.text;
        return texts;
    }
    std::unique_ptr<TMainForm> window_;
};

// Every calculator of the catalogue: both tools disabled when it opens; after its worked
// example the stress is there for each designed network and the tolerance for the passive
// ladder filters only. RF Toroids designs its networks with its LC section.
TEST_F(CircuitDialogs, ToolsFollowTheHostedCalculatorsDesign) {
    const std::set<QString> stress{
        "Band Pass Filter", "Class E Amplifier",     "Duplexer",        "Elliptic Filter", "Inverted L Network",
        "L Network",        "Load Matching",         "Low Pass Filter", "Pi Network",      "Reverse L Network",
        "Split Capicator",  "Three Element Network", "Tuned Circuit"};
    const std::set<QString> tolerance{"Band Pass Filter", "Duplexer", "Elliptic Filter", "Low Pass Filter"};
    // The pi network matches down: its example matches up, which it refuses.
    std::map<QString, test::Example> examples = test::examples();
    examples["Pi Network"].fills = {{"edpi_r1", "200"}, {"edpi_r2", "50"}, {"edpi_freq", "7"}, {"edpi_db", "10"}};
    for (const auto& [calculator, example] : examples) {
        SCOPED_TRACE(calculator.toStdString());
        window_->selectCalculator(calculator);
        QApplication::processEvents();
        EXPECT_FALSE(action("ComponentStress1")->isEnabled());
        EXPECT_FALSE(action("Tolerance1")->isEnabled());
        test::workWithMouse(window_->currentFrame(), example);
        QApplication::processEvents();
        EXPECT_EQ(action("ComponentStress1")->isEnabled(), stress.count(calculator) == 1);
        EXPECT_EQ(action("Tolerance1")->isEnabled(), tolerance.count(calculator) == 1);
    }
    design("RF Toroids", {{{"cboCores", 0}, {"edf1_lc", "7"}, {"edz1_lc", "50"}, {"edz2_lc", "200"}}, "btnCalc_LC"});
    EXPECT_TRUE(action("ComponentStress1")->isEnabled());
    EXPECT_FALSE(action("Tolerance1")->isEnabled());
    EXPECT_EQ(designedCircuits(window_->currentFrame()).size(), 2u);  // the low-pass and the high-pass match
    // A new choice of poles clears the diplexer's design.
    design("Duplexer");
    selectControlIndex(window_->currentFrame()->findChild<QWidget*>("rgPoles"), 1);
    QApplication::processEvents();
    EXPECT_FALSE(action("ComponentStress1")->isEnabled());
}

// The L network of 50 to 200 ohms at 7 MHz (C1 196.90 pF, L 1.97 uH) matched: the source sees
// 50 ohms, so 100 W puts sqrt(100 x 50) = 70.71 V RMS across the 50-ohm side and sqrt(100 x 200)
// = 141.4 V across the load (and C1), 1.414 A through L (P = V^2 / R = I^2 R; F. E. Terman,
// Radio Engineers' Handbook, impedance-matching networks). 1500 W scales every voltage and
// current by sqrt 15.
TEST_F(CircuitDialogs, StressOfTheLNetworkIsTheClosedForm) {
    design("L Network");
    open("ComponentStress1");
    auto* table = control<QTableWidget>("tblStress");
    auto* power = control<QLineEdit>("edStressPower");
    EXPECT_EQ(power->text(), "100");
    const auto cell = [&](int row, int column) { return table->item(row, column)->text().toDouble(); };
    pressButton(control<QPushButton>("btnStressCompute"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "L");
    EXPECT_EQ(table->item(1, 0)->text(), "C1");
    EXPECT_EQ(table->item(1, 1)->text(), "196.9 pF");
    EXPECT_NEAR(cell(1, 2), std::sqrt(100.0 * 200), 0.01);  // across the load
    EXPECT_NEAR(cell(1, 3), std::sqrt(2.0) * std::sqrt(100.0 * 200), 0.01);
    EXPECT_NEAR(cell(0, 5), std::sqrt(100.0 / 50), 0.001);  // the source current through L
    EXPECT_EQ(control<QLabel>("lblStressPorts")->text(), "Source side 70.71 V RMS, load 141.42 V RMS");
    // The largest voltage (C1) and current (L) stand out, nothing else.
    EXPECT_TRUE(table->item(1, 2)->font().bold());
    EXPECT_TRUE(table->item(0, 5)->font().bold());
    EXPECT_FALSE(table->item(0, 2)->font().bold());
    EXPECT_FALSE(table->item(1, 5)->font().bold());

    std::vector<double> at100;
    for (int r = 0; r < 2; ++r)
        for (const int c : {2, 3, 5}) at100.push_back(cell(r, c));
    setControlText(power, "1500");
    pressButton(control<QPushButton>("btnStressCompute"));
    size_t k = 0;
    for (int r = 0; r < 2; ++r)
        for (const int c : {2, 3, 5}) EXPECT_NEAR(cell(r, c), at100[k++] * std::sqrt(15.0), 0.02);

    pressButton(control<QPushButton>("btnStressCopy"));
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("Power (W)")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("C1\t196.9 pF\t")) << copied.toStdString();
}

// A circuit the solver cannot take: the three-element network with R1 above R2 computes its
// parts through to values that are not finite. The message names the part; no table.
TEST_F(CircuitDialogs, AnUnusableCircuitGetsAMessageAndNoTable) {
    design("Three Element Network", {{{"edR1", "200"}, {"edR2", "50"}, {"EdFreq", "7"}, {"edQ", "5"}}, "btnCompute"});
    open("ComponentStress1");
    pressButton(control<QPushButton>("btnStressCompute"));
    EXPECT_EQ(control<QTableWidget>("tblStress")->rowCount(), 0);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().back().contains("has no usable value")) << messages().back().toStdString();
}

// A part edited to 0 in the band-pass's component edits: both tools name it and compute nothing.
TEST_F(CircuitDialogs, AnEditedPartOfNoValueIsNamed) {
    design("Band Pass Filter");
    auto* c3 = window_->currentFrame()->findChild<QLineEdit*>("edC3");
    ASSERT_NE(c3, nullptr);
    setControlText(c3, "0");
    leaveControl(c3);
    QApplication::processEvents();
    open("ComponentStress1");
    pressButton(control<QPushButton>("btnStressCompute"));
    EXPECT_EQ(control<QTableWidget>("tblStress")->rowCount(), 0);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().back(), "C3 has no usable value (0 or not finite)");
    open("Tolerance1");
    pressButton(control<QPushButton>("btnTolRun"));
    EXPECT_FALSE(control<TToleranceDialog>("frmTolerance")->running());
    EXPECT_EQ(messages().back(), "C3 has no usable value (0 or not finite)");
}

// Where a filter calculator shows an element of its designed Circuit, and the text it shows.
std::pair<QString, QString> shownAs(const QString& calculator, const CircuitElement& e) {
    const QString name = qs(e.name);
    const bool inductor = e.kind == ElementKind::Inductor;
    const long double inUnit = e.value * (inductor ? 1e6L : 1e12L);
    if (calculator == "Low Pass Filter")
        return {"lbl" + name, name + ": " + numberText("%.2f", inUnit) + (inductor ? " uh" : " pf")};
    if (calculator == "Duplexer") {
        const QString place = name.mid(1);
        return {inductor ? (place == "7" ? "lbl_L7" : "lbl_l" + place) : "lbl_c" + place, numberText("%.4f", inUnit)};
    }
    const bool elliptic = calculator == "Elliptic Filter";
    const auto topology = elliptic ? FilterTopology::EllipticLadder : FilterTopology::BandPassLadder;
    return {elliptic && name == "C1" ? "Edc1" : "ed" + name,
            qs(componentValueText(topology, e.kind, e.value)) + (inductor ? " uH" : " pF")};
}

// The filters' value labels and component edits show the Circuit the stress is computed on,
// element for element (both branches of the duplexer): after each worked example, and in the
// band-pass and elliptic frames after the capacitors are snapped and a part is typed in.
TEST_F(CircuitDialogs, TheFiltersShowTheirDesignedCircuit) {
    struct Case {
        QString calculator;
        const char* snap = nullptr;  // the button that snaps the capacitors
        const char* part = nullptr;  // then typed into
        const char* typed = nullptr;
        const char* shown = nullptr;  // and shown as
    };
    const Case cases[] = {{"Low Pass Filter"},
                          {"Duplexer"},
                          {"Band Pass Filter", "btnStdCaps", "edL3", "1.5u", "1.500 uH"},
                          {"Elliptic Filter", "btn5Caps", "edC2", "13p", "13.00 pF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calculator.toStdString());
        design(c.calculator);
        QWidget* frame = window_->currentFrame();
        if (c.snap) {
            pressButton(frame->findChild<QAbstractButton*>(c.snap));
            auto* part = frame->findChild<QLineEdit*>(c.part);
            setControlText(part, c.typed);
            leaveControl(part);
            QApplication::processEvents();
            EXPECT_EQ(part->text(), c.shown);
        }
        const DesignedCircuits designed = designedCircuits(frame);
        ASSERT_EQ(designed.size(), c.calculator == "Duplexer" ? 2u : 1u);
        for (const DesignedCircuit& d : designed)
            for (const CircuitElement& e : d.circuit.elements) {
                const auto [name, text] = shownAs(c.calculator, e);
                auto* control = frame->findChild<QWidget*>(name);
                ASSERT_NE(control, nullptr) << name.toStdString();
                const auto* edit = qobject_cast<QLineEdit*>(control);
                EXPECT_EQ(edit ? edit->text() : qobject_cast<QLabel*>(control)->text(), text) << e.name;
            }
    }
}

// The RF Toroids matches show their designed circuits' L (uH) and C (pF).
TEST_F(CircuitDialogs, TheToroidMatchesShowTheirDesignedCircuits) {
    design("RF Toroids", {{{"cboCores", 0}, {"edf1_lc", "7"}, {"edz1_lc", "50"}, {"edz2_lc", "200"}}, "btnCalc_LC"});
    const DesignedCircuits matches = designedCircuits(window_->currentFrame());
    ASSERT_EQ(matches.size(), 2u);
    const char* const edits[2][2] = {{"edl1_lc", "edC1_LC"}, {"edL1_cl", "edc1_cl"}};
    for (size_t k = 0; k < 2; ++k) {
        const Circuit& c = matches[k].circuit;
        EXPECT_EQ(control<QLineEdit>(edits[k][0])->text(), qs(formatElementValue(c.find("L")->value / 1e-6L, 2)));
        EXPECT_EQ(control<QLineEdit>(edits[k][1])->text(), qs(formatElementValue(c.find("C")->value / 1e-12L, 2)));
    }
}

struct BadInput {
    const char* action;
    const char* field;
    const char* text;
    const char* message;  // the start of the message, which names the field
};

// Each refusal names the field, puts the focus there and computes nothing.
TEST_F(CircuitDialogs, BadInputIsRefusedNamingTheField) {
    const BadInput cases[] = {
        {"ComponentStress1", "edStressPower", "0", "Power (W) must be"},
        {"ComponentStress1", "edStressPower", "-100", "Power (W) must be"},
        {"ComponentStress1", "edStressPower", "lots", "Power (W) must be"},
        {"ComponentStress1", "edStressPower", "1e400", "Power (W) must be"},
        {"Tolerance1", "edTolC", "50.5", "Capacitor tolerance (%) must be"},
        {"Tolerance1", "edTolC", "-1", "Capacitor tolerance (%) must be"},
        {"Tolerance1", "edTolL", "five", "Inductor tolerance (%) must be"},
        {"Tolerance1", "edTolQ", "0", "Inductor Q must be"},
        {"Tolerance1", "edTolQ", "idea", "Inductor Q must be"},
        {"Tolerance1", "edTolDraws", "0", "Draws must be"},
        {"Tolerance1", "edTolDraws", "100001", "Draws must be"},
        {"Tolerance1", "edTolDraws", "2.5", "Draws must be"},
        {"Tolerance1", "edTolSeed", "-1", "Seed must be"},
        {"Tolerance1", "edTolSeed", "1.5", "Seed must be"},
    };
    design("Low Pass Filter");
    for (const BadInput& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        open(c.action);
        auto* edit = control<QLineEdit>(c.field);
        const QString good = edit->text();
        setControlText(edit, c.text);
        const bool stress = std::string(c.action) == "ComponentStress1";
        pressButton(control<QPushButton>(stress ? "btnStressCompute" : "btnTolRun"));
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_TRUE(messages().back().startsWith(c.message)) << messages().back().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), edit);
        if (stress)
            EXPECT_EQ(control<QTableWidget>("tblStress")->rowCount(), 0);
        else
            EXPECT_FALSE(control<TToleranceDialog>("frmTolerance")->running());
        setControlText(edit, good);
    }
}

class ToleranceRuns : public CircuitDialogs {
protected:
    TToleranceDialog* run(const char* c, const char* l, const char* q, const char* draws, const char* seed) {
        auto* dialog = control<TToleranceDialog>("frmTolerance");
        setControlText(control<QLineEdit>("edTolC"), c);
        setControlText(control<QLineEdit>("edTolL"), l);
        setControlText(control<QLineEdit>("edTolQ"), q);
        setControlText(control<QLineEdit>("edTolDraws"), draws);
        setControlText(control<QLineEdit>("edTolSeed"), seed);
        pressButton(control<QPushButton>("btnTolRun"));
        return dialog;
    }
    void runToEnd(const char* c, const char* l, const char* q, const char* draws, const char* seed) {
        TToleranceDialog* dialog = run(c, l, q, draws, seed);
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->running(); }, 30000));
    }
    // Every curve of the chart, point by point.
    std::vector<QList<QPointF>> curves() const {
        std::vector<QList<QPointF>> all;
        for (const QLineSeries* s : control<TToleranceDialog>("frmTolerance")->chart()->curves())
            all.push_back(s->points());
        return all;
    }
    QStringList figures() const {
        return {control<QLabel>("lblTolF3")->text(), control<QLabel>("lblTolLoss")->text(),
                control<QLabel>("lblTolSwr")->text()};
    }
};

// No tolerance and ideal inductors: every draw is the design, a band of no width on the
// nominal response (within what the draws' double-precision sweep differs from it).
TEST_F(ToleranceRuns, NoToleranceGivesABandOfNoWidthOnTheNominal) {
    design("Elliptic Filter");
    open("Tolerance1");
    runToEnd("0", "0", "ideal", "200", "7");
    const ToleranceChart* chart = control<TToleranceDialog>("frmTolerance")->chart();
    const QList<QLineSeries*> c = chart->curves();
    const QList<QPointF> loss = chart->nominalLoss()->points(), swr = chart->nominalSwr()->points();
    ASSERT_EQ(loss.size(), 2901);
    for (int band = 0; band < 8; ++band) {
        const QList<QPointF>& nominal = band < 4 ? loss : swr;
        const QList<QPointF> edge = c[band]->points();
        ASSERT_EQ(edge.size(), nominal.size());
        for (qsizetype i = 0; i < edge.size(); ++i) ASSERT_NEAR(edge[i].y(), nominal[i].y(), 1e-9) << band;
    }
    EXPECT_TRUE(figures()[0].startsWith("Upper -3 dB edge (MHz): median ")) << figures()[0].toStdString();
}

// The same seed repeats the run bit for bit, another seed does not; Cancel of a long run leaves
// the chart and the figures of the last completed run, after its first band had shown.
TEST_F(ToleranceRuns, TheSameSeedRepeatsAndCancelLeavesTheChart) {
    design("Low Pass Filter");
    open("Tolerance1");
    runToEnd("5", "10", "150", "300", "42");
    const auto first = curves();
    const QStringList firstFigures = figures();
    runToEnd("5", "10", "150", "300", "42");
    EXPECT_EQ(curves(), first);
    EXPECT_EQ(figures(), firstFigures);
    runToEnd("5", "10", "150", "300", "43");
    EXPECT_NE(curves(), first);
    runToEnd("5", "10", "150", "300", "42");

    TToleranceDialog* dialog = run("20", "20", "20", "100000", "9");
    ASSERT_TRUE(dialog->running());
    EXPECT_TRUE(QTest::qWaitFor([&] { return curves() != first; }, 20000)) << "the first band shows";
    EXPECT_TRUE(dialog->running());
    pressButton(control<QPushButton>("btnTolCancel"));
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->running(); }, 20000));
    EXPECT_EQ(curves(), first);
    EXPECT_EQ(figures(), firstFigures);
    EXPECT_TRUE(control<QPushButton>("btnTolRun")->isEnabled());
}

}  // namespace
}  // namespace tx
