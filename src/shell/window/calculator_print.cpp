#include "shell/window/calculator_print.h"

#include "shell/look/iceberg_palette.h"
#include "shell/services/dialogs.h"
#include "shell/services/shell_service.h"
#include "shell/window/calculator_report.h"
#include "widgets/schematic_view.h"

#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>

#include <algorithm>

namespace tx {
namespace {

constexpr double kGap = 0.02;  // between the blocks of the page, as a share of its height

// Fits `size` into `room` keeping its proportions, at the top left of the room.
QRectF fitted(QSizeF size, const QRectF& room) {
    size.scale(room.size(), Qt::KeepAspectRatio);
    return QRectF(room.topLeft(), size);
}

// The schematic as delivered, with the values shown over it (edits and labels placed on the
// drawing) written at their places.
void paintPicture(QPainter& painter, const SchematicView* view, const QRectF& room) {
    QSvgRenderer renderer(view->svg());
    const QRectF target = fitted(renderer.defaultSize(), room);
    renderer.render(&painter, target);
    const QRectF onScreen = fitted(renderer.defaultSize(), QRectF(QPointF(), QSizeF(view->size())));
    if (onScreen.isEmpty()) return;
    const double scale = target.width() / onScreen.width();
    for (const QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(child)) text = label->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(child)) text = edit->text();
        if (!child->isVisible() || text.isEmpty()) continue;
        const QRectF place((QPointF(child->geometry().topLeft()) - onScreen.topLeft()) * scale + target.topLeft(),
                           QSizeF(child->size()) * scale);
        QFont font = child->font();
        font.setPixelSize(std::max(1, int(QFontInfo(child->font()).pixelSize() * scale)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(place, Qt::AlignCenter, text);
    }
}

// The chart drawn from its scene (vectors), in the light look's colours on white paper.
void paintChart(QPainter& painter, QChartView* view, const QRectF& room) {
    const bool dark = isDarkPalette(view->palette());
    if (dark) view->setPalette(icebergPalette(false));
    const QRectF source = view->chart()->sceneBoundingRect();
    view->chart()->scene()->render(&painter, fitted(source.size(), room), source, Qt::KeepAspectRatio);
    if (dark) view->setPalette(QPalette());
}

void paintPage(QPagedPaintDevice& device, QWidget* frame, const CalculatorReport& report) {
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    text.setHtml(reportHtml(report));
    text.setTextWidth(page.width());
    // The texts take at most about half the page; a long report is set smaller.
    const double textScale = std::min(1.0, page.height() * 0.5 / text.size().height());
    painter.save();
    painter.scale(textScale, textScale);
    text.drawContents(&painter);
    painter.restore();
    double top = text.size().height() * textScale + page.height() * kGap;

    QList<QWidget*> drawings;
    for (QWidget* w : frame->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<SchematicView*>(w) || qobject_cast<QChartView*>(w))) drawings << w;
    double screenHeight = 0;
    for (const QWidget* w : drawings) screenHeight += w->height();
    const double room = page.height() - top - page.height() * kGap * drawings.size();
    for (QWidget* w : drawings) {
        const QRectF block(page.left(), top, page.width(), room * w->height() / screenHeight);
        if (const auto* picture = qobject_cast<SchematicView*>(w))
            paintPicture(painter, picture, block);
        else
            paintChart(painter, qobject_cast<QChartView*>(w), block);
        top = block.bottom() + page.height() * kGap;
    }
}

}  // namespace

PrintJob calculatorPrintJob(QWidget* frame, const CalculatorReport& report) {
    const auto orientation = frame->width() > frame->height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return {report.title, orientation,
            [frame, report](QPagedPaintDevice& device) { paintPage(device, frame, report); }};
}

void exportCalculatorPdf(QWidget* frame, const CalculatorReport& report, const QString& folder) {
    QString path = QDir(folder).filePath(report.title + ".pdf");
    if (!dialogs().saveFileName("Export PDF", "PDF files (*.pdf)", path)) return;
    printToPdf(calculatorPrintJob(frame, report), path);
}

}  // namespace tx
