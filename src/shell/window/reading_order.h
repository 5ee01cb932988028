#pragma once
// Controls in the order a reader meets them on the frame: rows top to bottom, left to right
// within a row.
#include <QList>
#include <QRect>

class QWidget;

namespace tx {

// The widget's rectangle in the frame's coordinates.
QRect placeIn(const QWidget* frame, const QWidget* widget);

// A control whose top lies above the middle of a row's first control belongs to that row.
void sortInReadingOrder(QList<QWidget*>& widgets, const QWidget* frame);

}  // namespace tx
