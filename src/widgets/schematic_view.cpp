#include "widgets/schematic_view.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tx {

SchematicView::SchematicView(const QString& svgResource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(svgResource, this)) {}

QSize SchematicView::sizeHint() const { return renderer_->defaultSize(); }

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF size = renderer_->defaultSize();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    renderer_->render(&painter, target);
}

}  // namespace tx
