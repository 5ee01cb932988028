#pragma once
// A hosted calculator made usable without a mouse: Tab walks its controls in the order of its
// description (group by group, its push buttons after its inputs), Return in an input presses
// the button its group declares as the default, and Alt+letter moves to a captioned input.
#include <QList>

class QWidget;

namespace tx {

class Calculator;

// Arranges the frame's keyboard access along Calculator::tabChain() and returns the chain.
QList<QWidget*> arrangeKeyboardAccess(const Calculator& calculator);

}  // namespace tx
