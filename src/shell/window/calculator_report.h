#pragma once
// What a calculator shows, as text for the clipboard and the printed page: its title, then
// each input and each result as a caption with its value.
#include <QString>

#include <vector>

class QWidget;

namespace tx {

struct ReportLine {
    QString caption;
    QString value;
};

struct CalculatorReport {
    QString title;
    std::vector<ReportLine> inputs;
    std::vector<ReportLine> results;
};

// Read from the frame's controls, in reading order: filled edits, chosen items of combo boxes
// and radio groups and check boxes are inputs; named labels, read-only edits and memos that
// show a value are results. A value's caption is the label that names it (its buddy, or the
// label just left of it), else for an input the group it sits in, else its objectName; a
// result label without a caption names its value itself.
CalculatorReport reportOf(QWidget* frame, const QString& title);

// The title, then one "caption value" line per input and per result.
QString reportText(const CalculatorReport& report);

// The same as a heading and a two-column table, for word processors.
QString reportHtml(const CalculatorReport& report);

}  // namespace tx
