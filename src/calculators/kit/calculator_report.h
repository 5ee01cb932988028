#pragma once
// What a calculator shows, as its description declares it: the title, each input and each
// result with its caption, value and unit, its tables with their headings, and its free texts
// (memos), each kind in the order of the description, and the values written over its
// schematics at their places in the drawings.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace tx {

struct ReportLine {
    QString caption;
    QString value;
    QString unit{};  // empty when the value carries its own ("1.97 uh") or has none
};

struct ReportTable {
    QStringList headings;           // one per column; the first heads the rows' captions
    std::vector<QStringList> rows;  // each as wide as the headings
};

struct ReportText {
    QString caption;
    QString text;
};

// A text over a schematic: its box in the drawing's own coordinates, its font at the drawing's
// scale, and its alignment in the box.
struct DrawnText {
    QString text;
    QRectF box;
    QFont font;
    Qt::Alignment alignment = Qt::AlignCenter;
};

// The texts shown over one schematic (named by its objectName), as its description places them.
struct ReportDrawing {
    QString name;
    std::vector<DrawnText> texts;
};

struct CalculatorReport {
    QString title;
    std::vector<ReportLine> inputs;
    std::vector<ReportLine> results;
    std::vector<ReportTable> tables{};
    std::vector<ReportText> texts{};
    std::vector<ReportDrawing> drawings{};
};

}  // namespace tx
