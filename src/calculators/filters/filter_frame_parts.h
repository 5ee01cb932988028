#pragma once
// Pieces shared by the passive filter designers: captioned edits over a schematic and
// plotting a response list.
#include "core/filters/ladder_response.h"
#include "widgets/radio_group.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace tx {

class ResponseChart;

// An edit with its caption above it, in a small container to lay over a picture.
QWidget* captionedEdit(const QString& objectName, const QString& caption, QLineEdit** edit, QWidget* parent);

// Redraws the chart: loss and SWR against frequency.
void plotResponse(ResponseChart* chart, const ResponseList& list);

}  // namespace tx
