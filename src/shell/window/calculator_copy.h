#pragma once
// The hosted calculator's report on the clipboard.
namespace tx {

struct CalculatorReport;

// Puts the report on the clipboard as plain text and as an HTML table. A clipboard that is
// not available is no error: nothing happens.
void copyResults(const CalculatorReport& report);

}  // namespace tx
