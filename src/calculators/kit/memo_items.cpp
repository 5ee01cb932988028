// The memo, rich edit and lone radio button items, made as custom controls.
#include "calculators/kit/form_description.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace tx::form {
namespace {

template <typename Edit>
void shape(Edit* edit, const Memo& m) {
    edit->setReadOnly(m.isReadOnly);
    edit->setTabChangesFocus(m.tabChangesFocus);
    if (!m.framed) edit->setFrameShape(QFrame::NoFrame);
    if (m.alwaysScrolls) edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (!m.fontFamily.isEmpty()) {
        QFont font(m.fontFamily);
        font.setStyleHint(QFont::Monospace);
        font.setPixelSize(m.fontPixels);
        edit->setFont(font);
    }
    if (!m.text.isEmpty()) edit->setPlainText(m.text);
}

}  // namespace

Memo::operator Custom() const {
    return Custom(name, [m = *this](QWidget* parent) -> QWidget* {
        if (m.isRich) {
            auto* edit = new QTextEdit(parent);
            if (!m.wraps) edit->setLineWrapMode(QTextEdit::NoWrap);
            shape(edit, m);
            return edit;
        }
        auto* edit = new QPlainTextEdit(parent);
        if (!m.wraps) edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        shape(edit, m);
        return edit;
    });
}

RadioButton::operator Custom() const {
    return Custom(name, [caption = caption, checked = checked](QWidget* parent) -> QWidget* {
        auto* button = new QRadioButton(caption, parent);
        button->setChecked(checked);
        return button;
    });
}

}  // namespace tx::form
