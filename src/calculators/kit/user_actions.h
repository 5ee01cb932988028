#pragma once
// What a user does to a frame's controls, done the way the desktop does it so the frame's
// handlers run as they would: set an edit's text, type it key by key, pick an item, move a
// slider, press a button, leave a control. tellurix-drive and Calculator::replay use them.
#include <QString>

#include <stdexcept>

class QAbstractButton;
class QWidget;

namespace tx {

// An action asked of a control it does not apply to.
class UserActionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Replaces the text of an edit, memo, rich edit or editable combo box at once (one change).
void setControlText(QWidget* control, const QString& text);

// Types the text into the emptied edit key by key; any text, one character (code point) per key.
void typeControlText(QWidget* control, const QString& text);

// Picks item `index` of a combo box or radio group as a user would (-1: none), so its handler
// runs; the row of a list; the position of a track bar or scroll bar; the page of a tab widget.
void selectControlIndex(QWidget* control, int index);

// Moves the focus to the button first, as a click does, so a pending exit handler runs.
void pressButton(QAbstractButton* button);

// Moves the focus into the control and out again, so its exit handler runs.
void leaveControl(QWidget* control);

}  // namespace tx
