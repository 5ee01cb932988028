#pragma once
// Pieces shared by the passive filter designers: captioned edits over a schematic, the texts
// of element values, and plotting a response list.
#include "core/filters/filter_circuit.h"
#include "core/filters/ladder_response.h"
#include "widgets/radio_group.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace tx {

class ResponseChart;

// An edit with its caption above it, in a small container to lay over a picture.
QWidget* captionedEdit(const QString& objectName, const QString& caption, QLineEdit** edit, QWidget* parent);

// The text of an element's value in its edit: "140.51 pF" (two decimals), "0.92 uH" with
// `inductorDecimals`; values below 0.1 keep three significant digits ("0.0251 uH").
QString elementText(const FilterElement& element, int inductorDecimals);

// Whether the edit still holds exactly the text elementText() wrote for the element's value,
// so that reading it back would only lose precision.
bool showsElementValue(const QLineEdit* edit, const FilterElement& element, int inductorDecimals);

// Redraws the chart: loss and SWR against frequency.
void plotResponse(ResponseChart* chart, const ResponseList& list);

}  // namespace tx
