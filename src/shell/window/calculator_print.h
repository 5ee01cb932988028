#pragma once
// The hosted calculator on the printer and in a PDF file: title, inputs, results, its
// pictures and charts.
#include <QString>

class QWidget;

namespace tx {

struct CalculatorReport;
struct PrintJob;

// The frame on paper: the report's title, inputs and results flowing over as many pages as
// they need (time linear in the report's length; a long job shows its progress and can be
// cancelled), then its pictures and charts drawn as vectors, scaled to the room left on the
// last page or to a page of their own. Pictures and charts print in the light look's colours.
PrintJob calculatorPrintJob(QWidget* frame, const CalculatorReport& report);

// Asks for a PDF file (suggested in `folder` under the calculator's title) and writes the
// page there. An unwritable place shows the error box with the path and the system's reason,
// and leaves no file behind.
void exportCalculatorPdf(QWidget* frame, const CalculatorReport& report, const QString& folder);

}  // namespace tx
