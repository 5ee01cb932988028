#pragma once
// Small helpers every calculator frame uses to bind its controls to handlers, to read
// numbers from its edits and to show numbers the way the whole program does.
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace tx {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// Binds a button's click to a guarded handler.
void onClick(QAbstractButton* button, std::function<void()> handler);

// Binds a control's exit (losing the keyboard focus) to a guarded handler.
void onExit(QWidget* control, std::function<void()> handler);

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

// The regional decimal number as a double (values beyond the double range are refused) ...
bool readNumber(QLineEdit* edit, double& value, const NumberCheck& check);
// ... or to extended precision, without the double-range test.
bool readNumber(QLineEdit* edit, long double& value, const NumberCheck& check);

// The value printed with the program's formatter ("%.2f", "%3.5f", ...).
QString numberText(std::string_view pattern, long double value);

// Shows the printed value followed by `suffix`: showNumber(lblXL, "%.2f", xl, " ohms").
void showNumber(QLabel* target, std::string_view pattern, long double value, const QString& suffix = {});
void showNumber(QLineEdit* target, std::string_view pattern, long double value, const QString& suffix = {});

}  // namespace tx
