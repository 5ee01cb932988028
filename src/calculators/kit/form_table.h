#pragma once
// A table of computed rows in a form description: its objectName and its columns' headings.
// The builder makes it a read-only QTableWidget that selects whole rows; the frame fills the
// rows, and a report prints each row's cells under the headings.
#include "calculators/kit/calculator_report.h"

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace tx::form {

struct Table {
    Table(QString name, QStringList headings) : name(std::move(name)), headings(std::move(headings)) {}
    QString name;
    QStringList headings;
};

QTableWidget* makeTable(const Table& table, QWidget* owner);

// The headings and the cells of every row as shown; no rows while the table is empty.
ReportTable tableReport(const QTableWidget* table);

}  // namespace tx::form
