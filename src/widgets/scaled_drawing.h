#pragma once
// A widget painted in a drawing's own coordinates, scaled to fit it with the aspect kept and
// centred, antialiased; its size hint is the drawing's size.
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace tx {

class ScaledDrawing : public QWidget {
    Q_OBJECT
public:
    // The widget may shrink down to `smallest` times the drawing.
    ScaledDrawing(QSizeF drawing, double smallest, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints in drawing coordinates, (0, 0) to the drawing's size.
    virtual void draw(QPainter& painter) = 0;

private:
    QSizeF drawing_;
    double smallest_;
};

}  // namespace tx
