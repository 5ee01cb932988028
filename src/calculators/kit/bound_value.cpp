/*
 * Picks the showNumber overload from the widget type found at run time, so callers can hold a
 * plain QWidget.
 */
#include "calculators/kit/bound_value.h"

#include "calculators/kit/frame_kit.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>

namespace tx {

void showNumberIn(QWidget* control, std::string_view pattern, long double value, const QString& suffix) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return showNumber(edit, pattern, value, suffix);
    if (auto* label = qobject_cast<QLabel*>(control)) return showNumber(label, pattern, value, suffix);
    // Any other widget type throws, naming the control.
    throw std::logic_error("a number shows in a label or an edit, not in " + control->objectName().toStdString());
}

}  // namespace tx
