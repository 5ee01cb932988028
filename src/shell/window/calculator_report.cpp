#include "shell/window/calculator_report.h"

namespace tx {
namespace {

QString valueWithUnit(const ReportLine& l) { return l.unit.isEmpty() ? l.value : l.value + ' ' + l.unit; }

QString line(const ReportLine& l) {
    return l.caption.isEmpty() ? valueWithUnit(l) : l.caption + ' ' + valueWithUnit(l);
}

QString multiline(const QString& text) {
    QString html = text.toHtmlEscaped();
    return html.replace('\n', "<br>");
}

QString htmlRows(const QString& heading, const std::vector<ReportLine>& lines) {
    if (lines.empty()) return {};
    QString html = "<tr><th colspan=\"2\" align=\"left\">" + heading + "</th></tr>";
    for (const ReportLine& l : lines)
        html += "<tr><td>" + l.caption.toHtmlEscaped() + "</td><td>" + multiline(valueWithUnit(l)) + "</td></tr>";
    return html;
}

QString htmlCells(const QStringList& cells, const char* tag) {
    QString html = "<tr>";
    for (const QString& c : cells) html += QString("<%1 align=\"left\">%2</%1>").arg(tag, c.toHtmlEscaped());
    return html + "</tr>";
}

}  // namespace

QString reportText(const CalculatorReport& report) {
    QString text = report.title + '\n';
    for (const ReportLine& l : report.inputs) text += line(l) + '\n';
    for (const ReportLine& l : report.results) text += line(l) + '\n';
    for (const ReportTable& t : report.tables) {
        text += t.headings.join('\t') + '\n';
        for (const QStringList& row : t.rows) text += row.join('\t') + '\n';
    }
    for (const ReportText& t : report.texts) text += (t.caption.isEmpty() ? "" : t.caption + '\n') + t.text + '\n';
    return text;
}

QString reportHtml(const CalculatorReport& report) {
    QString html = "<h3>" + report.title.toHtmlEscaped() + "</h3><table cellspacing=\"0\" cellpadding=\"3\">" +
                   htmlRows("Inputs", report.inputs) + htmlRows("Results", report.results) + "</table>";
    for (const ReportTable& t : report.tables) {
        html += "<table cellspacing=\"0\" cellpadding=\"3\">" + htmlCells(t.headings, "th");
        for (const QStringList& row : t.rows) html += htmlCells(row, "td");
        html += "</table>";
    }
    for (const ReportText& t : report.texts)
        html += (t.caption.isEmpty() ? "" : "<p><b>" + t.caption.toHtmlEscaped() + "</b></p>") + "<p>" +
                multiline(t.text) + "</p>";
    return html;
}

}  // namespace tx
