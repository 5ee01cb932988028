#include "widgets/chart_axis_style.h"

#include <QAbstractAxis>

namespace tx {

void setAxisTitle(QAbstractAxis* axis, const QString& title, bool boldTitle) {
    QFont labelFont = axis->labelsFont();
    labelFont.setPixelSize(10);
    axis->setLabelsFont(labelFont);
    axis->setTitleText(title);
    QFont font = axis->titleFont();
    font.setPixelSize(12);
    font.setBold(boldTitle);
    axis->setTitleFont(font);
}

}  // namespace tx
