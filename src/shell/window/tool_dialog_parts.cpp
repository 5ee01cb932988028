#include "shell/window/tool_dialog_parts.h"

#include "shell/services/dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>

namespace tx {

QLineEdit* labelledEdit(QBoxLayout* layout, const QString& name, const QString& caption, const QString& text,
                        QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setAccessibleName(caption);
    edit->setMaximumWidth(90);
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    return edit;
}

QPushButton* pushButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QComboBox* circuitChoice(const QString& name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setAccessibleName("Circuit");
    combo->hide();
    return combo;
}

void fillCircuitChoice(QComboBox* combo, const QStringList& names) {
    const QString chosen = combo->currentText();
    combo->clear();
    combo->addItems(names);
    combo->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(chosen))));
    if (names.isEmpty()) combo->setCurrentIndex(-1);
    combo->setVisible(names.size() > 1);
}

void refuseInput(QLineEdit* edit, const QString& message) {
    ShowMessage(message);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void markStandingOut(QTableWidgetItem* item) {
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    const QPalette palette = item->tableWidget() ? item->tableWidget()->palette() : QPalette();
    item->setBackground(palette.color(QPalette::Highlight));
    item->setForeground(palette.color(QPalette::HighlightedText));
}

ReportTable tableOf(const QTableWidget* table) {
    ReportTable t;
    for (int c = 0; c < table->columnCount(); ++c) t.headings << table->horizontalHeaderItem(c)->text();
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c) row << (table->item(r, c) ? table->item(r, c)->text() : "");
        t.rows.push_back(row);
    }
    return t;
}

CalculatorReport printableReport(CalculatorReport report) {
    for (const ReportTable& t : report.tables)
        for (const QStringList& row : t.rows) {
            QStringList cells;
            for (qsizetype c = 1; c < row.size() && c < t.headings.size(); ++c) cells << t.headings[c] + " " + row[c];
            report.results.push_back({row.value(0), cells.join(", ")});
        }
    report.tables.clear();
    return report;
}

}  // namespace tx
