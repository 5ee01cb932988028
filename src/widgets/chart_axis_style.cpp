#include "widgets/chart_axis_style.h"

#include "core/numbers/nice_scale.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QValueAxis>

namespace tx {
namespace {

constexpr int kTitlePixels = 12, kSmallestTitlePixels = 8;

void fitTitle(QAbstractAxis* axis, const QRectF& plotArea) {
    const qreal room = axis->orientation() == Qt::Vertical ? plotArea.height() : plotArea.width();
    if (room <= 0) return;
    QFont font = axis->titleFont();
    int pixels = kTitlePixels;
    for (; pixels > kSmallestTitlePixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(axis->titleText()) <= room) break;
    }
    font.setPixelSize(pixels);
    if (font != axis->titleFont()) axis->setTitleFont(font);  // a new font lays the chart out again
}

void setRoundInterval(QValueAxis* axis, int maxSteps) {
    const double step = niceStep(axis->max() - axis->min(), maxSteps);
    if (step > 0 && step != axis->tickInterval()) axis->setTickInterval(step);
}

}  // namespace

void setAxisTitle(QAbstractAxis* axis, const QString& title, bool boldTitle) {
    QFont labelFont = axis->labelsFont();
    labelFont.setPixelSize(10);
    axis->setLabelsFont(labelFont);
    axis->setTitleText(title);
    QFont font = axis->titleFont();
    font.setPixelSize(kTitlePixels);
    font.setBold(boldTitle);
    axis->setTitleFont(font);
}

void keepAxisTitlesWhole(QChart* chart) {
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart](const QRectF& plotArea) {
        for (QAbstractAxis* axis : chart->axes()) fitTitle(axis, plotArea);
    });
}

void useRoundTicks(QValueAxis* axis, int maxSteps) {
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    setRoundInterval(axis, maxSteps);
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis, maxSteps] { setRoundInterval(axis, maxSteps); });
}

}  // namespace tx
