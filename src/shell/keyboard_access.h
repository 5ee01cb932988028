#pragma once
// A calculator frame made usable without a mouse, whatever controls it holds: Tab walks the
// inputs in reading order and then the buttons (group by group), Return in the last input of
// a group runs the group's main button, and Alt+letter moves to a captioned input.
#include <QList>

class QWidget;

namespace tx {

// Arranges the frame's keyboard access and returns its tab chain. Call once the frame is
// laid out (shown), as the reading order comes from the controls' places.
QList<QWidget*> arrangeKeyboardAccess(QWidget* frame);

}  // namespace tx
