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
