#pragma once
// Contrast between two colours as the Web Content Accessibility Guidelines define it, and a
// colour nudged until it reads on a background.
#include <QColor>

class QWidget;

namespace tx {

// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, lighter over darker: 1 ... 21.
double contrastRatio(const QColor& a, const QColor& b);

// `colour` itself when it reaches `minimumRatio` against `background`, otherwise the first
// step of it towards white (on a dark background) or black (on a light one) that does.
QColor readableOn(const QColor& colour, const QColor& background, double minimumRatio);

// Draws the widget's text in `colour` on the light look; on a dark one lightened until it
// reads (4.5:1) on the widget's background.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace tx
