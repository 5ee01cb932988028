#include "widgets/schematic_view.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

namespace tx {

QByteArray inPaletteColours(const QByteArray& svg, const QPalette& palette) {
    const QByteArray ink = palette.color(QPalette::Text).name().toLatin1();
    const QByteArray paper = palette.color(QPalette::Base).name().toLatin1();
    QByteArray out = svg;
    out.replace("#000000", ink).replace("#ffffff", paper);
    // Text and shapes without a fill of their own inherit the root's.
    const qsizetype root = out.indexOf("<svg");
    const qsizetype rootEnd = out.indexOf('>', root);
    if (root >= 0 && rootEnd > root && !out.mid(root, rootEnd - root).contains(" fill="))
        out.insert(root + 4, " fill=\"" + ink + '"');
    return out;
}

SchematicView::SchematicView(const QString& svgResource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    QFile file(svgResource);
    if (file.open(QIODevice::ReadOnly)) svg_ = file.readAll();
    loadInPaletteColours();
}

QSize SchematicView::sizeHint() const { return renderer_->defaultSize(); }

void SchematicView::loadInPaletteColours() {
    renderer_->load(inPaletteColours(svg_, palette()));
    update();
}

void SchematicView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) loadInPaletteColours();
    QWidget::changeEvent(event);
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF size = renderer_->defaultSize();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    renderer_->render(&painter, target);
}

}  // namespace tx
