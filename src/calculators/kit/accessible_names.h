#pragma once
// Names for assistive technology and tooltips, read from the form description: every edit,
// combo box, radio group, slider, picture and chart a description names gets its caption as its
// accessible name (an edit's unit box "<caption> unit"; a table's cell its row and column),
// and pictures and charts a description of what they show; every input and result a tooltip
// saying what it is and its unit. A name or tooltip the frame set itself stays.
#include "calculators/kit/form_description.h"

class QWidget;

namespace tx {

void nameControls(QWidget* frame, const form::Description& description);

}  // namespace tx
