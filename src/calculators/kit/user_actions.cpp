#include "calculators/kit/user_actions.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <string>

namespace tx {
namespace {

std::string nameOf(const QWidget* control) { return control->objectName().toStdString(); }

// The key a keyboard sends for a printable ASCII character (Qt's key codes are the upper-case
// ASCII codes there); any other character comes as text with no key code, as from an input method.
int keyOf(const QString& character) {
    const char16_t c = character.size() == 1 ? character.at(0).toUpper().unicode() : 0;
    return c >= 0x20 && c < 0x7f ? c : 0;
}

void sendKey(QWidget* target, const QString& character) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, keyOf(character), Qt::NoModifier, character);
        QApplication::sendEvent(target, &event);
    }
}

}  // namespace

void setControlText(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
    else
        throw UserActionError("\"set\" does not apply to " + nameOf(control));
}

void typeControlText(QWidget* control, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit) throw UserActionError("\"type\" applies to an edit, not " + nameOf(control));
    edit->setFocus(Qt::OtherFocusReason);
    edit->clear();
    for (qsizetype i = 0; i < text.size();) {
        // A character beyond the basic plane (an emoji) is one key: both halves of its pair.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        sendKey(edit, text.mid(i, length));
        i += length;
    }
}

void selectControlIndex(QWidget* control, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->setCurrentIndex(index);
        if (index >= 0) emit combo->activated(index);
    } else if (auto* box = qobject_cast<QGroupBox*>(control); box && box->findChild<QButtonGroup*>()) {
        QButtonGroup* group = box->findChild<QButtonGroup*>();
        if (index < 0) {
            group->setExclusive(false);
            for (QAbstractButton* b : group->buttons()) b->setChecked(false);
            group->setExclusive(true);
        } else if (QAbstractButton* button = group->button(index)) {
            button->setFocus(Qt::MouseFocusReason);
            button->click();
        } else {
            throw UserActionError("no item " + std::to_string(index) + " in " + nameOf(control));
        }
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->setCurrentRow(index);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        slider->setValue(index);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        tabs->setCurrentIndex(index);
    } else {
        throw UserActionError("\"select\" does not apply to " + nameOf(control));
    }
}

void pressButton(QAbstractButton* button) {
    button->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    button->click();
}

void leaveControl(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    control->clearFocus();
    QApplication::processEvents();
}

}  // namespace tx
