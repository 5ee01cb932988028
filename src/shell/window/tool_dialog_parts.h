#pragma once
// Pieces the main window's circuit dialogs (component stress, tolerance) share: captioned
// edits, named buttons, the choice between a calculator's circuits, the check that refuses an
// input, the mark of a table cell that stands out, and a table in a report.
#include "calculators/kit/calculator_report.h"

#include <QStringList>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace tx {

// The caption, then the edit holding `text`, added to `layout`.
QLineEdit* labelledEdit(QBoxLayout* layout, const QString& name, const QString& caption, const QString& text,
                        QWidget* parent);
QPushButton* pushButton(const QString& name, const QString& text, QWidget* parent);

// A combo box of a calculator's circuits by name, shown only when there is more than one.
QComboBox* circuitChoice(const QString& name, QWidget* parent);
// Its items; keeps the chosen one when it is still there.
void fillCircuitChoice(QComboBox* combo, const QStringList& names);

// A bad input: the message naming the field, then the focus to it with its text selected.
void refuseInput(QLineEdit* edit, const QString& message);

// Bold on the highlight colour.
void markStandingOut(QTableWidgetItem* item);

// The table's headings and cells.
ReportTable tableOf(const QTableWidget* table);
// The report with each table row as a result line (the first cell its caption, the other
// cells under their headings), for the printed page, which prints inputs and results.
CalculatorReport printableReport(CalculatorReport report);

}  // namespace tx
