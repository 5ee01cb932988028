#include "shell/window/keyboard_access.h"

#include "calculators/kit/calculator.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace tx {
namespace {

// As a click would: the focus moves to the button first, so a pending exit handler runs.
void pressFromKeyboard(QAbstractButton* button) {
    if (!button->isVisible() || !button->isEnabled()) return;
    button->setFocus(Qt::OtherFocusReason);
    if (button->isEnabled()) button->click();
}

// The letters the window's menu bar opens its menus with (Alt+F for "&File"): a caption given
// one of them too would make both keys ambiguous, so neither would work.
QSet<QChar> menuMnemonics(const QWidget* frame) {
    QSet<QChar> letters;
    for (const QMenuBar* bar : frame->window()->findChildren<QMenuBar*>())
        for (const QAction* menu : bar->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
            if (!mnemonic.isEmpty()) letters.insert(QChar(mnemonic[0].key()).toUpper());
        }
    return letters;
}

// Alt plus the first free letter of a caption, first letters of its words before the others.
void bindCaptionShortcuts(QWidget* frame, const QList<QWidget*>& chain) {
    QSet<QChar> used = menuMnemonics(frame);
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        QWidget* target = label->buddy();
        if (!target || !chain.contains(target)) continue;
        const QString caption = label->text();
        QString candidates;
        for (const QRegularExpressionMatch& word : QRegularExpression("\\b[A-Za-z]").globalMatch(caption))
            candidates += word.captured();
        for (const QChar c : caption)
            if (c.isLetter() && c.unicode() < 128) candidates += c;
        const auto free = std::find_if(candidates.begin(), candidates.end(),
                                       [&used](QChar c) { return !used.contains(c.toUpper()); });
        if (free == candidates.end()) continue;
        const QChar letter = free->toUpper();
        used.insert(letter);
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + letter), frame);
        shortcut->setContext(Qt::WindowShortcut);  // also from the calculator list
        QObject::connect(shortcut, &QShortcut::activated, target,
                         [target] { target->setFocus(Qt::ShortcutFocusReason); });
        label->setToolTip(QStringLiteral("Alt+") + letter);
    }
}

}  // namespace

QList<QWidget*> arrangeKeyboardAccess(const Calculator& calculator) {
    const QList<QWidget*> chain = calculator.tabChain();
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (const ReturnKey& key : calculator.returnKeys()) {
        QAbstractButton* button = key.button;
        QObject::connect(key.edit, &QLineEdit::returnPressed, button, [button] { pressFromKeyboard(button); });
    }
    bindCaptionShortcuts(calculator.frame(), chain);
    return chain;
}

}  // namespace tx
