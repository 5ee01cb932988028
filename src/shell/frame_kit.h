#pragma once
// Small helpers every calculator frame uses to bind its controls to handlers and to read
// numbers from its edits the way the whole program does.
#include <QString>

#include <functional>
#include <string>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace tx {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// Binds a button's click to a guarded handler.
void onClick(QAbstractButton* button, std::function<void()> handler);

// Binds a control's exit (losing the keyboard focus) to a guarded handler.
void onExit(QWidget* control, std::function<void()> handler);

// The inline check: parses the edit's text as a double with the regional settings. On
// failure shows `message` in the plain message box, puts the focus into the edit and
// returns false.
bool readNumber(QLineEdit* edit, double& value, const QString& message);

// The same check read to extended precision (no double-range limit).
bool readExtended(QLineEdit* edit, long double& value, const QString& message);

// Parses to extended precision; on failure shows "The value entered for <name> is not a
// numerical value. Try again" and returns false (moves no focus, clears nothing).
bool ValidateNumber(const QString& text, long double& value, const QString& name);

}  // namespace tx
