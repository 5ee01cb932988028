/*
 * Builds an empty, non-editable table widget from a form's headings, and later copies such a
 * widget's current headings and cell texts into a plain report structure.
 */
#include "calculators/kit/form_table.h"

#include <QHeaderView>
#include <QTableWidget>

namespace tx::form {

QTableWidget* makeTable(const Table& t, QWidget* owner) {
    // The columns must exist before the labels are set; `owner`, as Qt parent, deletes the table.
    auto* table = new QTableWidget(0, static_cast<int>(t.headings.size()), owner);
    table->setHorizontalHeaderLabels(t.headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Overrides the resize-to-contents mode for the last column, which fills the spare width.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

ReportTable tableReport(const QTableWidget* table) {
    ReportTable report;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* heading = table->horizontalHeaderItem(c);
        report.headings << (heading ? heading->text() : QString());
    }
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            // A cell never set has a null item; the empty string keeps later cells under their
            // headings.
            cells << (item ? item->text() : QString());
        }
        report.rows.push_back(cells);
    }
    return report;
}

}  // namespace tx::form
