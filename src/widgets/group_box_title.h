#pragma once
// A group box whose first row stays below its title whatever the box's font: a title in the
// frames' large font is taller than the style sheet's margin above the box's line.
class QGroupBox;

namespace tx {

// Call once the box has its layout; the layout's own top margin is kept where it is larger.
void keepRowsBelowTitle(QGroupBox* box);

}  // namespace tx
