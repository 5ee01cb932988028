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

// The position in a caption of its first free letter, first letters of its words before the
// others; -1 when every letter is taken.
qsizetype freeLetter(const QString& caption, const QSet<QChar>& used) {
    QList<qsizetype> candidates;
    for (const QRegularExpressionMatch& word : QRegularExpression("\\b[A-Za-z]").globalMatch(caption))
        candidates << word.capturedStart();
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i].isLetter() && caption[i].unicode() < 128) candidates << i;
    const auto free = std::find_if(candidates.begin(), candidates.end(),
                                   [&](qsizetype i) { return !used.contains(caption[i].toUpper()); });
    return free == candidates.end() ? -1 : *free;
}

// Alt plus a free letter of a caption moves to its input: the label draws the letter
// underlined and answers the key itself, as its buddy's mnemonic.
void bindCaptionShortcuts(QWidget* frame, const QList<QWidget*>& chain) {
    QSet<QChar> used = menuMnemonics(frame);
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        QWidget* target = label->buddy();
        const QString caption = label->text();
        if (!target || !chain.contains(target) || Qt::mightBeRichText(caption) || caption.contains('&')) continue;
        const qsizetype at = freeLetter(caption, used);
        if (at < 0) continue;
        used.insert(caption[at].toUpper());
        label->setText(caption.left(at) + '&' + caption.mid(at));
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
