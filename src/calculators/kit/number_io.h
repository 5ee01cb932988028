#pragma once
// Numbers read from a frame's edits and shown in its labels and edits the way the whole
// program does, and the conversions between Qt's and the core's strings.
#include "calculators/kit/number_check.h"

#include <QString>

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

namespace tx {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// The regional decimal number as a double (values beyond the double range are refused) ...
bool readNumber(QLineEdit* edit, double& value, const NumberCheck& check);
// ... or to extended precision, without the double-range test.
bool readNumber(QLineEdit* edit, long double& value, const NumberCheck& check);

// The value printed with the program's formatter ("%.2f", "%3.5f", ...).
QString numberText(std::string_view pattern, long double value);

// Shows the printed value followed by `suffix`: showNumber(lblXL, "%.2f", xl, " ohms").
void showNumber(QLabel* target, std::string_view pattern, long double value, const QString& suffix = {});
void showNumber(QLineEdit* target, std::string_view pattern, long double value, const QString& suffix = {});
// The same in a label or line edit (anything else: std::logic_error).
void showNumberIn(QWidget* control, std::string_view pattern, long double value, const QString& suffix = {});

}  // namespace tx
