#pragma once
// The inline check of a number edit: the message a text that is not a number shows, and
// what follows it.
#include <QString>

#include <optional>

class QLineEdit;

namespace tx {

// What the inline check does after showing its message for a text that is not a number.
enum class BadNumber {
    FocusEdit,      // puts the focus into the edit (the usual check)
    StayPut,        // moves no focus
    ClearAndFocus,  // empties the edit, then focuses it
};

// The message of an edit's inline check and what follows it.
struct NumberCheck {
    NumberCheck(QString text, BadNumber then = BadNumber::FocusEdit) : message(std::move(text)), onBad(then) {}
    NumberCheck(const char* text, BadNumber then = BadNumber::FocusEdit) : NumberCheck(QString(text), then) {}
    QString message;
    BadNumber onBad;
};

// "The value entered for <name> is not a numerical value. Try again"
QString valueEnteredMessage(const QString& name);

// Shows the check's message in the plain message box and does what it says next.
void reportBadNumber(QLineEdit* edit, const NumberCheck& check);

// The one inline check: `parsed` is the edit's text read by the caller's grammar; on
// failure reports it and returns false, leaving `value` alone.
template <typename Number>
bool acceptNumber(QLineEdit* edit, const std::optional<Number>& parsed, Number& value, const NumberCheck& check) {
    if (!parsed) {
        reportBadNumber(edit, check);
        return false;
    }
    value = *parsed;
    return true;
}

}  // namespace tx
