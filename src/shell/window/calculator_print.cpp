#include "shell/window/calculator_print.h"

#include "shell/look/iceberg_palette.h"
#include "shell/services/dialogs.h"
#include "shell/services/paged_text.h"
#include "shell/services/shell_service.h"
#include "shell/window/calculator_report.h"
#include "widgets/schematic_view.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace tx {
namespace {

constexpr double kGap = 0.02;              // between the blocks of the page, as a share of its height
constexpr double kLeastDrawingRoom = 0.4;  // below this share of the last page, drawings start a new one

// Fits `size` into `room` keeping its proportions, at the top left of the room.
QRectF fitted(QSizeF size, const QRectF& room) {
    size.scale(room.size(), Qt::KeepAspectRatio);
    return QRectF(room.topLeft(), size);
}

// The schematic as delivered, with the values shown over it written where the description
// places them on the drawing.
void paintPicture(QPainter& painter, const SchematicView* view, const ReportDrawing* drawing, const QRectF& room) {
    QSvgRenderer renderer(view->svg());
    const QRectF target = fitted(renderer.defaultSize(), room);
    renderer.render(&painter, target);
    if (!drawing || renderer.defaultSize().isEmpty()) return;
    const double scale = target.width() / renderer.defaultSize().width();
    painter.setPen(Qt::black);
    for (const DrawnText& t : drawing->texts) {
        const QRectF place(target.topLeft() + t.box.topLeft() * scale, t.box.size() * scale);
        QFont font = t.font;
        font.setPixelSize(std::max(1, int(QFontInfo(t.font).pixelSize() * scale)));
        painter.setFont(font);
        painter.drawText(place, int(t.alignment), t.text);
    }
}

const ReportDrawing* drawingNamed(const CalculatorReport& report, const QString& name) {
    for (const ReportDrawing& d : report.drawings)
        if (d.name == name) return &d;
    return nullptr;
}

// The chart drawn from its scene (vectors), in the light look's colours on white paper.
void paintChart(QPainter& painter, QChartView* view, const QRectF& room) {
    const bool dark = isDarkPalette(view->palette());
    if (dark) view->setPalette(icebergPalette(false));
    const QRectF source = view->chart()->sceneBoundingRect();
    view->chart()->scene()->render(&painter, fitted(source.size(), room), source, Qt::KeepAspectRatio);
    if (dark) view->setPalette(QPalette());
}

void addRows(std::vector<PagedRow>& rows, const QString& heading, const std::vector<ReportLine>& lines) {
    if (lines.empty()) return;
    rows.push_back({heading, {}, PagedRow::Look::Heading});
    for (const ReportLine& l : lines) {
        const QStringList valueLines = l.value.split('\n');
        for (qsizetype i = 0; i < valueLines.size(); ++i)
            rows.push_back({i == 0 ? l.caption : QString(), valueLines[i]});
    }
}

std::vector<PagedRow> reportRows(const CalculatorReport& report) {
    std::vector<PagedRow> rows{{report.title, {}, PagedRow::Look::Title}};
    addRows(rows, "Inputs", report.inputs);
    addRows(rows, "Results", report.results);
    return rows;
}

// The report's rows flow over as many pages as they need; the pictures and charts follow
// below the text, or on a page of their own when little room is left.
void paintPages(QPagedPaintDevice& device, QWidget* frame, const CalculatorReport& report) {
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    QFont font = frame->font();
    font.setPointSizeF(10);
    double top = paintRows(painter, device, reportRows(report), font, report.title) + page.height() * kGap;

    QList<QWidget*> drawings;
    for (QWidget* w : frame->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<SchematicView*>(w) || qobject_cast<QChartView*>(w))) drawings << w;
    if (drawings.isEmpty()) return;
    if (page.height() - top < page.height() * kLeastDrawingRoom) {
        device.newPage();
        top = 0;
    }
    double screenHeight = 0;
    for (const QWidget* w : drawings) screenHeight += w->height();
    const double room = page.height() - top - page.height() * kGap * drawings.size();
    for (QWidget* w : drawings) {
        const QRectF block(page.left(), top, page.width(), room * w->height() / screenHeight);
        if (const auto* picture = qobject_cast<SchematicView*>(w))
            paintPicture(painter, picture, drawingNamed(report, picture->objectName()), block);
        else
            paintChart(painter, qobject_cast<QChartView*>(w), block);
        top = block.bottom() + page.height() * kGap;
    }
}

}  // namespace

PrintJob calculatorPrintJob(QWidget* frame, const CalculatorReport& report) {
    const auto orientation = frame->width() > frame->height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return {report.title, orientation,
            [frame, report](QPagedPaintDevice& device) { paintPages(device, frame, report); }};
}

void exportCalculatorPdf(QWidget* frame, const CalculatorReport& report, const QString& folder) {
    QString path = QDir(folder).filePath(report.title + ".pdf");
    if (!dialogs().saveFileName("Export PDF", "PDF files (*.pdf)", path)) return;
    printToPdf(calculatorPrintJob(frame, report), path);
}

}  // namespace tx
