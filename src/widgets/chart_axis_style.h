#pragma once
// The look the response charts give their axes: small labels, a 12-pixel title.
#include <QString>

class QAbstractAxis;

namespace tx {

// Labels at 10 pixels, the title at 12 pixels, bold when asked.
void setAxisTitle(QAbstractAxis* axis, const QString& title, bool boldTitle);

}  // namespace tx
