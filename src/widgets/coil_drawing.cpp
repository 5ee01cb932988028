#include "widgets/coil_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tx {

CoilDrawing::CoilDrawing(QWidget* parent) : QWidget(parent) { setMinimumSize(200, 120); }

void CoilDrawing::setCoil(double meanDiameter, double length, double turns, double wire) {
    const auto drawable = [](double v) { return std::isfinite(v) && v > 0; };
    if (!drawable(meanDiameter) || !drawable(length) || !drawable(turns) || !drawable(wire)) return;
    diameter_ = meanDiameter;
    length_ = length;
    turns_ = turns;
    wire_ = wire;
    update();
}

void CoilDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QColor ink = palette().color(QPalette::Text);
    const QFontMetrics metrics(font());
    const int margin = metrics.height() + 8;

    // The coil to scale inside the space left by the dimension lines: length across, diameter up.
    const QRectF room(margin, margin, width() - 2.0 * margin, height() - 2.0 * margin);
    const double scale = std::min(room.width() / length_, room.height() / diameter_);
    const double w = length_ * scale, h = diameter_ * scale;
    const QRectF coil(room.center().x() - w / 2, room.center().y() - h / 2, w, h);

    // Each turn as the near half of a tilted loop (solid) and the far half (faint): the
    // helix seen from the side.
    const double n = std::min<double>(turns_, kMostTurns);
    const double pitch = w / std::max(n, 1.0);
    const double pen = std::clamp(wire_ * scale, 1.0, std::max(1.0, pitch * 0.8));
    QColor faint = ink;
    faint.setAlphaF(0.35);
    for (int i = 0; i < static_cast<int>(std::ceil(n)); ++i) {
        const double x = coil.left() + i * pitch;
        const double step = std::min(pitch, coil.right() - x);
        QPainterPath front, back;
        front.moveTo(x, coil.top());
        front.lineTo(x + step / 2, coil.bottom());
        back.moveTo(x + step / 2, coil.bottom());
        back.lineTo(x + step, coil.top());
        p.setPen(QPen(faint, pen, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(back);
        p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(front);
    }

    // The dimensions: the length under the coil, the diameter beside it.
    p.setPen(QPen(ink, 1));
    const double below = coil.bottom() + pen / 2 + 6, left = coil.left() - pen / 2 - 6;
    p.drawLine(QPointF(coil.left(), below), QPointF(coil.right(), below));
    p.drawLine(QPointF(left, coil.top()), QPointF(left, coil.bottom()));
    p.drawText(QRectF(coil.left(), below, w, margin), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("\u2113"));
    p.drawText(QRectF(0, coil.top(), left - 2, h), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("D"));
}

}  // namespace tx
