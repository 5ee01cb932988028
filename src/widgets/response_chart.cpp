#include "widgets/response_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace tx {
namespace {

// A fixed range with a grid line every `increment`; a dense axis labels only every n-th
// line (at most about six labels) so that the labels stay legible on a short chart.
QValueAxis* fixedAxis(const QString& title, double min, double max, double increment, const QColor& titleColour) {
    auto* axis = new QValueAxis;
    axis->setRange(min, max);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    const int linesPerLabel = static_cast<int>(std::ceil((max - min) / increment / 6));
    axis->setTickInterval(increment * linesPerLabel);
    axis->setMinorTickCount(linesPerLabel - 1);
    axis->setLabelFormat("%g");
    QFont labelFont = axis->labelsFont();
    labelFont.setPixelSize(10);
    axis->setLabelsFont(labelFont);
    axis->setTitleText(title);
    QFont font = axis->titleFont();
    font.setPixelSize(12);
    font.setBold(titleColour != Qt::black);
    axis->setTitleFont(font);
    axis->setTitleBrush(titleColour);
    return axis;
}

QLineSeries* lineSeries(const QString& title, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setName(title);
    series->setColor(colour);
    return series;
}

}  // namespace

ResponseChart::ResponseChart(const ResponseChartAxes& axes, QWidget* parent)
    : QChartView(parent), loss_(lineSeries("db Loss", Qt::red)), swr_(lineSeries("SWR", Qt::blue)) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->addSeries(loss_);
    chart->addSeries(swr_);

    QValueAxis* bottom = fixedAxis("Frequency (MHZ)", 1, 30, axes.frequencyIncrement, Qt::black);
    QValueAxis* left = fixedAxis("Frequency Response : dB", -100, 10, 5, Qt::red);
    QValueAxis* right = fixedAxis("SWR", 0, axes.swrMaximum, 1, Qt::blue);
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    loss_->attachAxis(bottom);
    loss_->attachAxis(left);
    swr_->attachAxis(bottom);
    swr_->attachAxis(right);

    setChart(chart);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing, false);
}

void ResponseChart::plot(const QList<QPointF>& loss, const QList<QPointF>& swr) {
    loss_->replace(loss);
    swr_->replace(swr);
}

}  // namespace tx
