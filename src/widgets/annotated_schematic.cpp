#include "widgets/annotated_schematic.h"

#include <QEvent>

namespace tx {

void AnnotatedSchematic::place(QWidget* control, QPointF point) {
    control->setParent(this);
    placements_.append({control, point});
    layOut();
}

void AnnotatedSchematic::resizeEvent(QResizeEvent* event) {
    SchematicView::resizeEvent(event);
    layOut();
}

// A control whose size hint changed (a label given a longer text) asks its parent to lay out.
bool AnnotatedSchematic::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) layOut();
    return SchematicView::event(event);
}

void AnnotatedSchematic::layOut() {
    // The drawing is scaled to fit and centred, as SchematicView paints it.
    const QSizeF drawing = sizeHint();
    if (drawing.isEmpty()) return;
    QSizeF fitted = drawing;
    fitted.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QPointF origin((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    const double scale = fitted.width() / drawing.width();
    for (const Placement& p : placements_) {
        p.control->adjustSize();
        const QPointF at = origin + p.point * scale;
        p.control->move(qRound(at.x() - p.control->width() / 2.0), qRound(at.y()));
    }
}

}  // namespace tx
