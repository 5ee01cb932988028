#include "calculators/kit/number_io.h"

#include "core/numbers/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>

namespace tx {

bool readNumber(QLineEdit* edit, double& value, const NumberCheck& check) {
    return acceptNumber(edit, parseDouble(ss(edit->text())), value, check);
}

bool readNumber(QLineEdit* edit, long double& value, const NumberCheck& check) {
    return acceptNumber(edit, parseExtended(ss(edit->text())), value, check);
}

QString numberText(std::string_view pattern, long double value) { return qs(formatFloat(pattern, value)); }

void showNumber(QLabel* target, std::string_view pattern, long double value, const QString& suffix) {
    target->setText(numberText(pattern, value) + suffix);
}

void showNumber(QLineEdit* target, std::string_view pattern, long double value, const QString& suffix) {
    target->setText(numberText(pattern, value) + suffix);
}

void showNumberIn(QWidget* control, std::string_view pattern, long double value, const QString& suffix) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return showNumber(edit, pattern, value, suffix);
    if (auto* label = qobject_cast<QLabel*>(control)) return showNumber(label, pattern, value, suffix);
    throw std::logic_error("a number shows in a label or an edit, not in " + control->objectName().toStdString());
}

}  // namespace tx
