#pragma once
// A calculator's report as text for the clipboard and as HTML for word processors and the
// printed page.
#include "calculators/kit/calculator_report.h"

namespace tx {

// The title, then one "caption value unit" line per input and per result, each table as
// tab-separated lines under its headings, then each free text under its caption.
QString reportText(const CalculatorReport& report);

// The same as a heading and tables.
QString reportHtml(const CalculatorReport& report);

}  // namespace tx
