#include "widgets/response_chart.h"

#include "core/numbers/nice_scale.h"
#include "core/system/avx_state.h"
#include "widgets/chart_axis_style.h"
#include "widgets/chart_navigation.h"
#include "widgets/chart_replace.h"
#include "widgets/colour_contrast.h"

#include <QChart>
#include <QEvent>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace tx {
namespace {

// A fixed range with a grid line every `increment`; a dense axis labels only every n-th
// line (at most about six labels) so that the labels stay legible on a short chart.
// Lines and axis titles keep their colours where these read on the chart's background (3:1,
// as for graphics), and are lightened on a dark one.
constexpr double kGraphicsContrast = 3.0;

void setFixedRange(QValueAxis* axis, double min, double max, double increment) {
    axis->setRange(min, max);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    const int linesPerLabel = static_cast<int>(std::ceil((max - min) / increment / 6));
    axis->setTickInterval(increment * linesPerLabel);
    axis->setMinorTickCount(linesPerLabel - 1);
}

QValueAxis* fixedAxis(const QString& title, double min, double max, double increment, bool boldTitle) {
    auto* axis = new QValueAxis;
    setFixedRange(axis, min, max, increment);
    axis->setLabelFormat("%g");
    setAxisTitle(axis, title, boldTitle);
    return axis;
}

constexpr double kStandardFrom = 1, kStandardTo = 30;  // MHz

QLineSeries* lineSeries(const QString& title) {
    auto* series = new QLineSeries;
    series->setName(title);
    return series;
}

}  // namespace

ResponseChart::ResponseChart(const ResponseChartAxes& axes, QWidget* parent)
    : QChartView(parent),
      unshown_(std::make_unique<QChart>()),
      chart_(unshown_.get()),
      loss_(lineSeries("db Loss")),
      swr_(lineSeries("SWR")),
      frequencyIncrement_(axes.frequencyIncrement),
      frequencies_(kStandardFrom, kStandardTo) {
    chart_->legend()->hide();
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->addSeries(loss_);
    chart_->addSeries(swr_);

    bottom_ = fixedAxis("Frequency (MHZ)", kStandardFrom, kStandardTo, axes.frequencyIncrement, false);
    left_ = fixedAxis("Frequency Response : dB", -100, 10, 5, true);
    right_ = fixedAxis("SWR", 0, axes.swrMaximum, 1, true);
    chart_->addAxis(bottom_, Qt::AlignBottom);
    chart_->addAxis(left_, Qt::AlignLeft);
    chart_->addAxis(right_, Qt::AlignRight);
    loss_->attachAxis(bottom_);
    loss_->attachAxis(left_);
    swr_->attachAxis(bottom_);
    swr_->attachAxis(right_);
    keepAxisTitlesWhole(chart_);

    setRenderHint(QPainter::Antialiasing, false);
    applyPaletteColours();
}

ResponseChart::~ResponseChart() = default;

void ResponseChart::showEvent(QShowEvent* event) {
    if (unshown_) {
        replaceChart(this, unshown_.release());
        navigation_ = new ChartNavigation(this);
    }
    QChartView::showEvent(event);
}

void ResponseChart::showFrequencies(double fromMHz, double toMHz) {
    const bool standard = fromMHz == kStandardFrom && toMHz == kStandardTo;
    frequencies_ = {fromMHz, toMHz};
    if (navigation_) navigation_->goHome();
    setFixedRange(bottom_, fromMHz, toMHz, standard ? frequencyIncrement_ : niceStep(toMHz - fromMHz, 12));
    if (navigation_) navigation_->setHome();
}

void ResponseChart::applyPaletteColours() {
    const QPalette& p = palette();
    const QColor background = p.color(QPalette::Base);
    const QColor text = p.color(QPalette::Text);
    const QColor loss = readableOn(Qt::red, background, kGraphicsContrast);
    const QColor swr = readableOn(Qt::blue, background, kGraphicsContrast);
    chart_->setBackgroundBrush(background);
    setBackgroundBrush(background);
    loss_->setColor(loss);
    swr_->setColor(swr);
    for (QValueAxis* axis : {bottom_, left_, right_}) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(p.color(QPalette::Dark));
        axis->setGridLineColor(p.color(QPalette::Midlight));
        axis->setMinorGridLineColor(p.color(QPalette::AlternateBase));
    }
    bottom_->setTitleBrush(text);
    left_->setTitleBrush(loss);
    right_->setTitleBrush(swr);
}

void ResponseChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) applyPaletteColours();
    QChartView::changeEvent(event);
}

void ResponseChart::plot(const QList<QPointF>& loss, const QList<QPointF>& swr) {
    plotLoss(loss);
    plotSwr(swr);
}

void ResponseChart::plotLoss(const QList<QPointF>& loss) {
    clearAvxUpperHalves();  // the series' geometry is SSE code, and the chart was last painted
    loss_->replace(loss);
}

void ResponseChart::plotSwr(const QList<QPointF>& swr) {
    clearAvxUpperHalves();
    swr_->replace(swr);
}

}  // namespace tx
