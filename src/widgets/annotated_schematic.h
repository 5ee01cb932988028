#pragma once
// A schematic picture with controls laid over it: each control keeps its place beside a
// component of the drawing (given in the drawing's own coordinates) as the picture scales, and
// its size follows its contents (a value label grows with its text).
#include "widgets/schematic_view.h"

#include <QList>
#include <QPointF>

namespace tx {

class AnnotatedSchematic : public SchematicView {
    Q_OBJECT
public:
    using SchematicView::SchematicView;

    // Centres `control` horizontally on `point` (drawing coordinates), its top at point.y().
    void place(QWidget* control, QPointF point);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layOut();

    struct Placement {
        QWidget* control;
        QPointF point;
    };
    QList<Placement> placements_;
};

}  // namespace tx
