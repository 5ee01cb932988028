#include "shell/window/keyboard_access.h"

#include "shell/window/reading_order.h"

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

bool takesTabFocus(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

bool isButton(const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); }

bool holdsFocusable(const QWidget* w) {
    if (takesTabFocus(w)) return true;
    const auto inside = w->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), [](const QWidget* c) { return takesTabFocus(c); });
}

// The container's inputs and groups in reading order, then its own buttons.
void collectChain(QWidget* container, const QWidget* frame, QList<QWidget*>& chain) {
    QList<QWidget*> blocks;
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && holdsFocusable(child)) blocks << child;
    sortInReadingOrder(blocks, frame);
    QList<QWidget*> buttons;
    for (QWidget* block : blocks) {
        if (!takesTabFocus(block))
            collectChain(block, frame, chain);
        else
            (isButton(block) ? buttons : chain) << block;
    }
    chain += buttons;
}

QString captionOf(const QAbstractButton* button) { return button->text().remove('&').trimmed(); }

// A button the frame marks as default, otherwise the first that computes, otherwise the first.
QAbstractButton* mainButton(const QList<QAbstractButton*>& buttons) {
    static const QStringList kComputing = {"Compute", "Calculate", "Calc", "Go"};
    for (QAbstractButton* b : buttons)
        if (auto* push = qobject_cast<QPushButton*>(b); push && push->isDefault()) return b;
    for (QAbstractButton* b : buttons)
        if (kComputing.contains(captionOf(b), Qt::CaseInsensitive)) return b;
    return buttons.first();
}

// As a click would: the focus moves to the button first, so a pending exit handler runs.
void pressFromKeyboard(QAbstractButton* button) {
    if (!button->isVisible() || !button->isEnabled()) return;
    button->setFocus(Qt::OtherFocusReason);
    if (button->isEnabled()) button->click();
}

void bindReturnToMainButtons(const QList<QWidget*>& chain) {
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        auto* edit = qobject_cast<QLineEdit*>(chain[i]);
        if (!edit || !isButton(chain[i + 1])) continue;
        QList<QAbstractButton*> run;
        for (qsizetype j = i + 1; j < chain.size() && isButton(chain[j]); ++j)
            run << qobject_cast<QAbstractButton*>(chain[j]);
        QAbstractButton* button = mainButton(run);
        QObject::connect(edit, &QLineEdit::returnPressed, button, [button] { pressFromKeyboard(button); });
    }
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

QList<QWidget*> tabChain(QWidget* frame) {
    if (frame->layout()) frame->layout()->activate();
    QList<QWidget*> chain;
    collectChain(frame, frame, chain);
    return chain;
}

QList<QWidget*> arrangeKeyboardAccess(QWidget* frame) {
    const QList<QWidget*> chain = tabChain(frame);
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    bindReturnToMainButtons(chain);
    bindCaptionShortcuts(frame, chain);
    return chain;
}

}  // namespace tx
