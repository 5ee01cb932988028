// Every calculator without a mouse: Tab walks its inputs in reading order and then its
// buttons, Alt+letter reaches captioned inputs, Return in a group's last input runs its main
// button; the list takes type-ahead and the last calculator opens again at the next start.
#include "calculators/catalogue.h"
#include "calculators/kit/calculator.h"
#include "gui/desktop_window_fixture.h"
#include "shell/window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tx {
namespace {

bool isPushButton(const QWidget* w) { return qobject_cast<const QPushButton*>(w) != nullptr; }

class Keyboard : public test::DesktopWindowTest {
protected:
    // The controls that Tab reaches from the list, in order: the focus chain's tab stops
    // (followed without moving the focus, so no exit handler stops the walk at an empty edit).
    static QList<QWidget*> tabWalk(QWidget* list, const QWidget* frame) {
        QList<QWidget*> visited;
        for (QWidget* w = list->nextInFocusChain(); w != list; w = w->nextInFocusChain()) {
            const bool tabStop = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled();
            if (tabStop && frame->isAncestorOf(w)) visited << w;
        }
        return visited;
    }
};

TEST_F(Keyboard, TabWalksEveryCalculatorInReadingOrderAndAltLettersReachTheCaptionedInputs) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    auto* list = window.findChild<QListWidget*>("ListBox1");
    qsizetype underlined = 0;
    for (const QString& text : displayOrder(calculatorCatalogue())) {
        window.selectCalculator(text);
        QWidget* frame = window.currentFrame();
        const std::string name = text.toStdString();
        ASSERT_NE(frame, nullptr) << name;
        const QList<QWidget*> walk = tabWalk(list, frame);

        // Within one group: inputs before buttons, and never back up to an earlier row.
        for (qsizetype i = 0; i < walk.size(); ++i) {
            for (qsizetype j = i + 1; j < walk.size(); ++j) {
                if (walk[i]->parentWidget() != walk[j]->parentWidget()) continue;
                const std::string pair =
                    name + ": " + walk[i]->objectName().toStdString() + " then " + walk[j]->objectName().toStdString();
                EXPECT_FALSE(isPushButton(walk[i]) && !isPushButton(walk[j])) << pair;
                if (isPushButton(walk[i]) != isPushButton(walk[j])) continue;
                const QRect a(walk[i]->mapTo(frame, QPoint()), walk[i]->size());
                const QRect b(walk[j]->mapTo(frame, QPoint()), walk[j]->size());
                EXPECT_GE(b.center().y(), a.top()) << pair;
            }
        }
        // Alt+letter moves to the input of its caption, whose letter is underlined; no two
        // captions share a letter; the report still reads the captions as they are.
        QStringList letters;
        for (const QLabel* label : frame->findChildren<QLabel*>()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(label->text());
            if (mnemonic.isEmpty() || !label->buddy() || !label->buddy()->isVisible() || !label->buddy()->isEnabled())
                continue;
            const QString letter = mnemonic.toString();
            EXPECT_FALSE(letters.contains(letter)) << name << ": " << letter.toStdString();
            letters << letter;
            list->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(list, letter.back().toLatin1(), Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << name << ": " << letter.toStdString();
            // An edit checked when it is left (the toroid's resonance values) refuses to be left
            // empty: it takes a number before the next letter moves the focus on.
            if (auto* edit = qobject_cast<QLineEdit*>(label->buddy()); edit && edit->text().isEmpty())
                edit->setText("1");
        }
        underlined += letters.size();
        for (const ReportLine& line : window.currentCalculator()->report(text).inputs)
            EXPECT_FALSE(line.caption.contains('&')) << name << ": " << line.caption.toStdString();
    }
    EXPECT_GT(underlined, 50);  // most captions take a letter (84 when this was written)
}

TEST_F(Keyboard, ReturnInTheLastInputOfAGroupRunsItsMainButton) {
    struct Case {
        const char* calculator;
        QStringList names;  // edits filled in order; Return in the last
        QStringList values;
        const char* result;
        const char* expected;
    };
    const Case cases[] = {
        {"L Network", {"edln_r1", "edln_r2", "edln_freq"}, {"50", "200", "7"}, "lblln_c1", "196.90 pf"},
        {"Opamps",
         {"edRin_ninv", "edrf_ninv", "edVin_ninv", "edvout_ninv"},
         {"10", "100", "0.5", ""},
         "stGain_ninv",
         "11.000"},
    };
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    for (const Case& c : cases) {
        window.selectCalculator(c.calculator);
        QLineEdit* last = nullptr;
        for (qsizetype i = 0; i < c.names.size(); ++i) {
            last = window.currentFrame()->findChild<QLineEdit*>(c.names[i]);
            ASSERT_NE(last, nullptr) << c.names[i].toStdString();
            last->setText(c.values[i]);
        }
        last->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(last, Qt::Key_Return);
        EXPECT_EQ(window.currentFrame()->findChild<QLabel*>(c.result)->text(), c.expected) << c.calculator;
    }
}

TEST_F(Keyboard, TheListTakesTypeAheadAndTheLastChoiceOpensAtTheNextStart) {
    {
        TMainForm window(config(), calculatorCatalogue());
        activate(&window);
        auto* list = window.findChild<QListWidget*>("ListBox1");
        list->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(list, "ell");
        EXPECT_EQ(list->currentItem()->text(), "Elliptic Filter");
        EXPECT_EQ(window.currentFrame()->objectName(), "TUserElliptical");
        window.close();
    }
    TMainForm again(config(), calculatorCatalogue());
    activate(&again);
    EXPECT_EQ(again.findChild<QListWidget*>("ListBox1")->currentItem()->text(), "Elliptic Filter");
    ASSERT_NE(again.currentFrame(), nullptr);
    EXPECT_EQ(again.currentFrame()->objectName(), "TUserElliptical");
}

}  // namespace
}  // namespace tx
