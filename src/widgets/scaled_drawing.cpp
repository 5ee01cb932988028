#include "widgets/scaled_drawing.h"

#include <QPainter>

namespace tx {

ScaledDrawing::ScaledDrawing(QSizeF drawing, double smallest, QWidget* parent)
    : QWidget(parent), drawing_(drawing), smallest_(smallest) {}

QSize ScaledDrawing::sizeHint() const { return drawing_.toSize(); }
QSize ScaledDrawing::minimumSizeHint() const { return (drawing_ * smallest_).toSize(); }

void ScaledDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF fitted = drawing_;
    fitted.scale(size(), Qt::KeepAspectRatio);
    p.translate((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    p.scale(fitted.width() / drawing_.width(), fitted.height() / drawing_.height());
    draw(p);
}

}  // namespace tx
