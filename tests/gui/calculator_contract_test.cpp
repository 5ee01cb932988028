// Every calculator through the Calculator interface, after a worked example: its report lists
// each declared input and result with its caption and unit (never an objectName) and each
// table value under its heading; its inputs replayed into a new frame give the same frame;
// and the keyboard alone (Tab to each input, Return) computes the same as the mouse.
#include "calculators/catalogue.h"
#include "calculators/kit/declared_units.h"
#include "calculators/kit/user_actions.h"
#include "gui/desktop_window_fixture.h"
#include "gui/worked_examples.h"
#include "shell/window/calculator_report.h"
#include "shell/window/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace tx {
namespace {

using test::Example;
using test::examples;
using test::Fill;
using test::workWithMouse;

// What a user reads on the frame: the texts and states of its named controls shown.
std::map<QString, QString> shownState(const QWidget* frame) {
    std::map<QString, QString> state;
    for (const QWidget* w : frame->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || !w->isVisibleTo(frame)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) state[name] = label->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) state[name] = edit->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) state[name] = combo->currentText();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            state[name] = QString::number(button->isChecked()) + QString::number(button->isEnabled());
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) state[name] = memo->toPlainText();
    }
    return state;
}

std::string differences(const std::map<QString, QString>& a, const std::map<QString, QString>& b) {
    std::string text;
    for (const auto& [name, value] : a)
        if (!b.count(name) || b.at(name) != value)
            text += name.toStdString() + ": '" + value.toStdString() + "' then '" +
                    (b.count(name) ? b.at(name).toStdString() : "(none)") + "'\n";
    return text;
}

// Every item of a description, nested ones after their container, and each page's title.
template <typename Visit>
void forEachContent(const form::Items& items, const Visit& visit) {
    for (const form::Item& item : items) {
        visit(item.content);
        std::visit(
            [&](const auto& c) {
                using C = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<C, form::Column> || std::is_same_v<C, form::Row> ||
                              std::is_same_v<C, form::Group>)
                    forEachContent(c.items, visit);
                if constexpr (std::is_same_v<C, form::Grid>) forEachContent(c.rows, visit);
                if constexpr (std::is_same_v<C, form::Tabs>)
                    for (const form::Page& p : c.pages) forEachContent(p.items, visit);
            },
            item.content);
    }
}

const ReportLine* lineWithValue(const std::vector<ReportLine>& lines, const QString& value) {
    for (const ReportLine& l : lines)
        if (l.value == value) return &l;
    return nullptr;
}

bool hasLine(const std::vector<ReportLine>& lines, const ReportLine& expected) {
    return std::any_of(lines.begin(), lines.end(), [&](const ReportLine& l) {
        return l.caption == expected.caption && l.value == expected.value && l.unit == expected.unit;
    });
}

std::string dump(const std::vector<ReportLine>& lines) {
    std::string text;
    for (const ReportLine& l : lines)
        text += "'" + l.caption.toStdString() + "' '" + l.value.toStdString() + "' '" + l.unit.toStdString() + "'\n";
    return text;
}

// Every text the description declares: captions, titles, static texts.
std::set<QString> declaredTexts(const form::Description& d) {
    std::set<QString> texts;
    forEachContent(d.items, [&](const form::Content& content) {
        std::visit(
            [&](const auto& c) {
                if constexpr (requires { c.caption; }) texts.insert(c.caption.trimmed());
                if constexpr (requires { c.title; }) texts.insert(c.title.trimmed());
                if constexpr (std::is_same_v<std::decay_t<decltype(c)>, form::Text>) texts.insert(c.text.trimmed());
                if constexpr (std::is_same_v<std::decay_t<decltype(c)>, form::Tabs>)
                    for (const form::Page& p : c.pages) texts.insert(p.title);
            },
            content);
    });
    return texts;
}

class CalculatorContract : public test::DesktopWindowTest {};

// So no calculator of the catalogue is left out of the tables below.
TEST_F(CalculatorContract, EveryCalculatorHasAWorkedExample) {
    for (const QString& text : displayOrder(calculatorCatalogue()))
        EXPECT_TRUE(examples().count(text)) << text.toStdString();
    EXPECT_EQ(examples().size(), calculatorCatalogue().size());
}

TEST_F(CalculatorContract, TheReportListsEveryDeclaredInputAndResultWithItsCaptionAndUnit) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    for (const auto& [calculator, example] : examples()) {
        SCOPED_TRACE(calculator.toStdString());
        window.selectCalculator(calculator);
        const Calculator* hosted = window.currentCalculator();
        ASSERT_NE(hosted, nullptr);
        QWidget* frame = hosted->frame();
        workWithMouse(frame, example);
        const CalculatorReport report = hosted->report(calculator);
        const QString text = reportText(report);
        EXPECT_TRUE(text.startsWith(calculator + '\n'));

        // A caption is a text of the description, never a control's name (unless the frame's
        // own caption reads like one, as Class E's "C1" beside its value C1).
        std::set<QString> names;
        for (const QWidget* w : frame->findChildren<QWidget*>())
            if (!w->objectName().isEmpty()) names.insert(w->objectName());
        const std::set<QString> declared = declaredTexts(hosted->description());
        for (const auto* lines : {&report.inputs, &report.results})
            for (const ReportLine& l : *lines) {
                EXPECT_FALSE(names.count(l.caption) && !declared.count(l.caption))
                    << "an objectName as a caption: " << l.caption.toStdString();
                if (lines == &report.inputs) {
                    EXPECT_FALSE(l.caption.isEmpty()) << l.value.toStdString();
                }
            }

        std::vector<const form::Input*> inputs;
        std::vector<const form::Result*> results;
        forEachContent(hosted->description().items, [&](const form::Content& c) {
            if (const auto* in = std::get_if<form::Input>(&c)) inputs.push_back(in);
            if (const auto* r = std::get_if<form::Result>(&c)) results.push_back(r);
        });
        for (const form::Input* in : inputs) {
            const auto* edit = frame->findChild<QLineEdit*>(in->name);
            ASSERT_NE(edit, nullptr) << in->name.toStdString();
            if (!edit->isVisibleTo(frame) || edit->text().trimmed().isEmpty()) continue;
            const auto& lines = in->readOnly || in->result ? report.results : report.inputs;
            if (!in->caption.isEmpty() && in->captionName.isEmpty() && !in->unit.isEmpty()) {
                EXPECT_TRUE(hasLine(lines, {in->caption.trimmed(), edit->text(), in->unit}))
                    << in->name.toStdString() << " in\n"
                    << dump(lines);
            } else {
                EXPECT_NE(lineWithValue(lines, edit->text()), nullptr) << in->name.toStdString() << " in\n"
                                                                       << dump(lines);
            }
            if (!in->caption.isEmpty() && in->captionName.isEmpty() && in->unit.isEmpty()) {
                EXPECT_TRUE(std::any_of(
                    lines.begin(), lines.end(),
                    [&](const ReportLine& l) { return l.caption == in->caption.trimmed() && l.value == edit->text(); }))
                    << in->name.toStdString() << " in\n"
                    << dump(lines);
            }
        }
        for (const form::Result* r : results) {
            const auto* label = frame->findChild<QLabel*>(r->name);
            ASSERT_NE(label, nullptr) << r->name.toStdString();
            if (!label->isVisibleTo(frame) || label->text().trimmed().isEmpty()) continue;
            // A declared unit stands where no unit text is drawn; one of a unit choice follows it.
            if (r->unitFrom.isEmpty()) {
                EXPECT_TRUE(
                    hasLine(report.results, {r->caption.trimmed(), label->text().trimmed(), form::reportedUnit(*r)}))
                    << r->name.toStdString() << " in\n"
                    << dump(report.results);
            } else {
                const ReportLine* line = lineWithValue(report.results, label->text().trimmed());
                ASSERT_NE(line, nullptr) << r->name.toStdString();
                EXPECT_FALSE(line->unit.isEmpty()) << r->name.toStdString();
            }
        }
        // Every value in a table stands under a heading.
        for (const ReportTable& table : report.tables)
            for (const QStringList& row : table.rows) {
                ASSERT_EQ(row.size(), table.headings.size());
                for (qsizetype column = 1; column < row.size(); ++column)
                    if (!row[column].isEmpty()) {
                        EXPECT_FALSE(table.headings[column].isEmpty()) << row[column].toStdString();
                    }
            }
    }
}

// Before any compute: the copy holds the title and what the frame starts with (the Moxon
// table's "00"s, the LPDA's starting inputs), on every calculator.
TEST_F(CalculatorContract, AFreshFrameCopiesWhatItStartsWith) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    for (const QString& calculator : displayOrder(calculatorCatalogue())) {
        window.selectCalculator(calculator);
        window.findChild<QAction*>("CopyResults1")->trigger();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(calculator + '\n')) << calculator.toStdString();
    }
    window.selectCalculator("Moxon Antenna");
    EXPECT_TRUE(reportText(window.currentCalculator()->report("Moxon Antenna")).contains("A:\t00\t00\t00\t00\n"));
    window.selectCalculator("LPDA Design");
    EXPECT_TRUE(hasLine(window.currentCalculator()->report("LPDA Design").inputs,
                        {"Characteristic input impedance (\U0001D44Dc,in)", "50", "\u03A9"}));
}

// The three reports that were wrong when the report was read from where the controls stand.
TEST_F(CalculatorContract, TheMoxonToroidAndLpdaReportsSayWhatTheFrameShows) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    const auto reportOf = [&](const QString& calculator) {
        window.selectCalculator(calculator);
        workWithMouse(window.currentFrame(), examples().at(calculator));
        return window.currentCalculator()->report(calculator);
    };

    // Each Moxon length under its unit.
    const CalculatorReport moxon = reportOf("Moxon Antenna");
    ASSERT_EQ(moxon.tables.size(), 1u);
    EXPECT_EQ(moxon.tables[0].headings, QStringList({"", "Millimeters", "Inches", "Feet", "Meters"}));
    ASSERT_EQ(moxon.tables[0].rows.size(), 5u);
    EXPECT_EQ(moxon.tables[0].rows[0].first(), "A:");
    EXPECT_TRUE(reportText(moxon).contains("\tMillimeters\tInches\tFeet\tMeters\nA:\t"));
    EXPECT_NE(lineWithValue(moxon.inputs, "Millimeters"), nullptr);

    // The toroid's inputs by their captions; the computed values among the results.
    const CalculatorReport resonance = reportOf("RF Toroids");
    const QLineEdit* computed = window.currentFrame()->findChild<QLineEdit*>("edC1");
    ASSERT_FALSE(computed->text().isEmpty());
    EXPECT_TRUE(hasLine(resonance.results, {"C (pF)", computed->text(), {}})) << dump(resonance.results);
    EXPECT_EQ(lineWithValue(resonance.inputs, computed->text()), nullptr);
    workWithMouse(window.currentFrame(), {{{"edf1_lc", "7"}, {"edz1_lc", "50"}, {"edz2_lc", "200"}}, "btnCalc_LC"});
    const CalculatorReport cores = window.currentCalculator()->report("RF Toroids");
    const ReportLine* z2 = lineWithValue(cores.inputs, "200");
    ASSERT_NE(z2, nullptr);
    EXPECT_EQ(z2->caption, "Z2(Ω)");
    EXPECT_TRUE(
        hasLine(cores.inputs,
                {"Select Core Type", window.currentFrame()->findChild<QComboBox*>("cboCores")->currentText(), {}}))
        << dump(cores.inputs);
    const QLineEdit* capacitor = window.currentFrame()->findChild<QLineEdit*>("edC1_LC");
    ASSERT_FALSE(capacitor->text().isEmpty());
    EXPECT_EQ(lineWithValue(cores.inputs, capacitor->text()), nullptr);
    EXPECT_NE(lineWithValue(cores.results, capacitor->text()), nullptr);

    // The LPDA's inputs, though they sit on a tab page.
    const CalculatorReport lpda = reportOf("LPDA Design");
    const ReportLine* lowest = lineWithValue(lpda.inputs, "14");
    ASSERT_NE(lowest, nullptr);
    EXPECT_EQ(lowest->caption, "Lowest Frequency (\U0001D4531)");
    EXPECT_EQ(lowest->unit, "MHZ");
    EXPECT_FALSE(lpda.texts.empty());  // the element table in the memo
}

TEST_F(CalculatorContract, InputsReplayedIntoANewFrameGiveTheSameFrame) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    for (const auto& [calculator, example] : examples()) {
        SCOPED_TRACE(calculator.toStdString());
        window.selectCalculator(calculator);
        Example filling = example;
        filling.compute.clear();
        workWithMouse(window.currentFrame(), filling);
        const InputValues values = window.currentCalculator()->inputs();
        EXPECT_FALSE(values.empty());
        if (!example.compute.isEmpty())
            pressButton(window.currentFrame()->findChild<QAbstractButton*>(example.compute));
        const auto before = shownState(window.currentFrame());

        window.selectCalculator(calculator);  // a new frame
        window.currentCalculator()->replay(values);
        EXPECT_EQ(window.currentCalculator()->inputs(), values);
        if (!example.compute.isEmpty())
            pressButton(window.currentFrame()->findChild<QAbstractButton*>(example.compute));
        QApplication::processEvents();
        EXPECT_EQ(differences(before, shownState(window.currentFrame())), "");
    }
}

// Tab from the focus (wrapping round the window) until it reaches a control `arrived` takes.
template <typename Arrived>
bool tabUntil(const Arrived& arrived) {
    for (int i = 0; i < 400 && !arrived(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return arrived(QApplication::focusWidget());
}

bool tabTo(QWidget* target) {
    return tabUntil([target](const QWidget* w) { return w == target; });
}

// Tab into the radio group, then the arrow keys to the item, as Tab stops at one button of a
// group: down its column, then on to the next column.
bool pickRadio(QGroupBox* box, QAbstractButton* target) {
    if (!tabUntil([box](const QWidget* w) { return box->isAncestorOf(w); })) return false;
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Down);
        if (QApplication::focusWidget() == before) QTest::keyClick(before, Qt::Key_Right);
    }
    if (QApplication::focusWidget() != target) return false;
    if (!target->isChecked()) QTest::keyClick(target, Qt::Key_Space);
    return true;
}

// Gives the example's inputs by the keyboard alone: Tab to each, type or pick, and Return in
// the last edit (or Tab on to the compute button and Space, where Return has no button).
void workWithKeyboard(QWidget* frame, const Example& example) {
    QLineEdit* lastEdit = nullptr;
    for (const Fill& f : example.fills) {
        auto* control = frame->findChild<QWidget*>(f.name);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            ASSERT_TRUE(tabTo(edit)) << f.name.toStdString();
            edit->selectAll();
            QTest::keyClicks(edit, f.value.toString());
            lastEdit = edit;
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            ASSERT_TRUE(tabTo(combo)) << f.name.toStdString();
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < f.value.toInt(); ++i) QTest::keyClick(combo, Qt::Key_Down);
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            ASSERT_TRUE(pickRadio(box, box->findChild<QButtonGroup*>()->button(f.value.toInt())))
                << f.name.toStdString();
        }
    }
    if (example.compute.isEmpty()) return;
    if (lastEdit && QApplication::focusWidget() == lastEdit) {
        QTest::keyClick(lastEdit, Qt::Key_Return);
    } else {
        auto* button = frame->findChild<QAbstractButton*>(example.compute);
        ASSERT_TRUE(tabTo(button));
        QTest::keyClick(button, Qt::Key_Space);
    }
    QApplication::processEvents();
}

TEST_F(CalculatorContract, EachCalculatorComputesFromTheKeyboardAsFromTheMouse) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    auto* list = window.findChild<QListWidget*>("ListBox1");
    for (const auto& [calculator, example] : examples()) {
        SCOPED_TRACE(calculator.toStdString());
        window.selectCalculator(calculator);
        workWithMouse(window.currentFrame(), example);
        const auto byMouse = shownState(window.currentFrame());

        window.selectCalculator(calculator);
        list->setFocus(Qt::OtherFocusReason);
        workWithKeyboard(window.currentFrame(), example);
        EXPECT_EQ(differences(byMouse, shownState(window.currentFrame())), "");
    }
}

}  // namespace
}  // namespace tx
