#pragma once
// A calculator frame made usable without a mouse, whatever controls it holds: Tab walks the
// inputs in reading order and then the buttons (group by group), Return in the last input of
// a group runs the group's main button, and Alt+letter moves to a captioned input.
#include <QList>

class QWidget;

namespace tx {

// The frame's controls that take the Tab key: inputs in reading order, then buttons, group by
// group. Call once the frame is laid out (shown), as the reading order comes from the
// controls' places.
QList<QWidget*> tabChain(QWidget* frame);

// Arranges the frame's keyboard access along tabChain() and returns the chain.
QList<QWidget*> arrangeKeyboardAccess(QWidget* frame);

}  // namespace tx
