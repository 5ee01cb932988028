#pragma once
// Names for assistive technology, read from the form description: every edit, combo box,
// radio group, slider, picture and chart a description names gets its caption as its
// accessible name (an edit's unit box "<caption> unit"; a table's cell its row and column),
// and pictures and charts a description of what they show. A name the frame set itself stays.
#include "calculators/kit/form_description.h"

class QWidget;

namespace tx {

void nameForAccessibility(QWidget* frame, const form::Description& description);

}  // namespace tx
