#pragma once
// The look the response charts give their axes: small labels, a 12-pixel title that shrinks
// (down to 8 pixels) where the plot is too short or narrow for it, and round tick steps.
#include <QString>

class QAbstractAxis;
class QChart;
class QValueAxis;

namespace tx {

// Labels at 10 pixels, the title at 12 pixels, bold when asked.
void setAxisTitle(QAbstractAxis* axis, const QString& title, bool boldTitle);

// Keeps every axis title of the chart whole: whenever the plot area changes, each title gets
// the largest pixel size from 12 down to 8 at which it fits along its axis.
void keepAxisTitlesWhole(QChart* chart);

// Ticks at round numbers (1, 2 or 5 times a power of ten, anchored at 0), at most `maxSteps`
// of them across the axis's range, now and whenever the range changes.
void useRoundTicks(QValueAxis* axis, int maxSteps);

}  // namespace tx
