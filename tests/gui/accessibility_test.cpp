// Every control a user works or reads in a calculator has a name a screen reader can say (its
// caption), and every chart and picture also a description; symbol buttons say what they do.
#include "calculators/catalogue.h"
#include "calculators/kit/calculator.h"
#include "gui/desktop_window_fixture.h"
#include "shell/window/main_window.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

namespace tx {
namespace {

class Accessibility : public test::DesktopWindowTest {};

// The named controls a screen reader must name: edits, combo boxes, radio groups, sliders,
// memos, charts.
bool needsAName(const QWidget* w) {
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) return false;
    if (const auto* box = qobject_cast<const QGroupBox*>(w))  // a radio group owns its buttons' group
        return box->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QChartView*>(w);
}

TEST_F(Accessibility, EveryNamedControlOfEveryCalculatorHasAnAccessibleName) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    QStringList unnamed;
    for (const QString& calculator : displayOrder(calculatorCatalogue())) {
        window.selectCalculator(calculator);
        for (const QWidget* w : window.currentFrame()->findChildren<QWidget*>()) {
            if (needsAName(w) && w->accessibleName().trimmed().isEmpty())
                unnamed << calculator + ": " + w->objectName();
            if (qobject_cast<const QChartView*>(w) && w->accessibleDescription().isEmpty())
                unnamed << calculator + ": " + w->objectName() + " (no description)";
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

// The objectNames of the inputs and results a description declares, in any group or page
// (a result with neither caption nor starting text is a message line).
void declaredValues(const form::Items& items, QStringList& names) {
    for (const form::Item& item : items)
        std::visit(
            [&names](const auto& leaf) {
                using Leaf = std::decay_t<decltype(leaf)>;
                if constexpr (std::is_same_v<Leaf, form::Input>) {
                    names << leaf.name;
                } else if constexpr (std::is_same_v<Leaf, form::Result>) {
                    if (!(leaf.caption + leaf.initial).trimmed().isEmpty()) names << leaf.name;  // not a message line
                } else if constexpr (std::is_same_v<Leaf, form::Grid>) {
                    declaredValues(leaf.rows, names);
                } else if constexpr (std::is_same_v<Leaf, form::Tabs>) {
                    for (const form::Page& page : leaf.pages) declaredValues(page.items, names);
                } else if constexpr (std::is_same_v<Leaf, form::Column> || std::is_same_v<Leaf, form::Row> ||
                                     std::is_same_v<Leaf, form::Group>) {
                    declaredValues(leaf.items, names);
                }
            },
            item.content);
}

TEST_F(Accessibility, EveryInputAndResultSaysWhatItIsInItsTooltip) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    QStringList silent;
    for (const QString& calculator : displayOrder(calculatorCatalogue())) {
        window.selectCalculator(calculator);
        QStringList names;
        declaredValues(window.currentCalculator()->description().items, names);
        for (const QString& name : names) {
            const QWidget* w = window.currentFrame()->findChild<QWidget*>(name);
            if (w && w->toolTip().trimmed().isEmpty()) silent << calculator + ": " + name;
        }
    }
    EXPECT_TRUE(silent.isEmpty()) << silent.join('\n').toStdString();

    window.selectCalculator("Opamps");
    EXPECT_EQ(window.currentFrame()->findChild<QLineEdit*>("edRin_inv")->toolTip(), "Input Resistor (Rin)");
    window.selectCalculator("L Network");
    EXPECT_EQ(window.currentFrame()->findChild<QWidget*>("lblln_c1")->toolTip(), "C1, in pF (computed)");
}

TEST_F(Accessibility, NamesAreTheCaptionsAndUnitBoxesSayWhatTheyChoose) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    window.selectCalculator("Opamps");
    EXPECT_EQ(window.currentFrame()->findChild<QLineEdit*>("edRin_inv")->accessibleName(), "Input Resistor (Rin)");
    EXPECT_EQ(window.currentFrame()->findChild<QComboBox*>("cboRin_inv")->accessibleName(),
              "Input Resistor (Rin) unit");
    window.selectCalculator("Complex Numbers");
    QStringList operations;
    for (const QPushButton* b : window.currentFrame()->findChildren<QPushButton*>())
        if (b->text().size() <= 2 && !b->accessibleName().isEmpty()) operations << b->accessibleName();
    operations.sort();
    EXPECT_EQ(operations, (QStringList{"Add", "Add", "Divide", "Divide", "Multiply", "Multiply", "Parallel", "Parallel",
                                       "Subtract", "Subtract"}));
}

}  // namespace
}  // namespace tx
