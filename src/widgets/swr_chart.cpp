#include "widgets/swr_chart.h"

#include "core/system/avx_state.h"
#include "widgets/chart_axis_style.h"
#include "widgets/chart_navigation.h"
#include "widgets/chart_replace.h"
#include "widgets/colour_contrast.h"

#include <QChart>
#include <QEvent>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tx {
namespace {

constexpr double kGraphicsContrast = 3.0;  // the curve and titles against the background (WCAG, graphics)
constexpr double kTopSwr = 10;             // the highest top of the SWR axis
constexpr double kOffScale = 1e6;          // where an infinite SWR is drawn (far off the top)

QValueAxis* titledAxis(const QString& title, double min, double max, int maxSteps, bool bold) {
    auto* axis = new QValueAxis;
    axis->setRange(min, max);
    axis->setLabelFormat("%g");
    setAxisTitle(axis, title, bold);
    useRoundTicks(axis, maxSteps);
    return axis;
}

}  // namespace

SwrChart::SwrChart(QWidget* parent)
    : QChartView(parent),
      series_(new QLineSeries),
      bottom_(titledAxis("Frequency (MHz)", 0, 1, 5, false)),
      left_(titledAxis("SWR", 1, 3, 5, true)) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    series_->setName("SWR");
    chart->addSeries(series_);
    chart->addAxis(bottom_, Qt::AlignBottom);
    chart->addAxis(left_, Qt::AlignLeft);
    series_->attachAxis(bottom_);
    series_->attachAxis(left_);
    keepAxisTitlesWhole(chart);
    replaceChart(this, chart);
    navigation_ = new ChartNavigation(this);
    setRenderHint(QPainter::Antialiasing, false);
    setAccessibleDescription("The SWR of the selected network against frequency across the band");
    applyPaletteColours();
}

SwrChart::~SwrChart() = default;

void SwrChart::plot(const QList<QPointF>& swr) {
    QList<QPointF> points;
    points.reserve(swr.size());
    double lowest = INFINITY, highest = -INFINITY, top = 1;
    for (const QPointF& p : swr) {
        if (!std::isfinite(p.x())) continue;
        const double value = std::isfinite(p.y()) ? p.y() : kOffScale;
        points.append({p.x(), value});
        lowest = std::min(lowest, p.x());
        highest = std::max(highest, p.x());
        top = std::max(top, value);
    }
    clearAvxUpperHalves();  // the series' geometry is SSE code
    series_->replace(points);
    if (points.isEmpty()) return;
    bottom_->setRange(lowest, highest > lowest ? highest : lowest + 1);
    left_->setRange(1, std::clamp(std::ceil(top), 2.0, kTopSwr));
    navigation_->setHome();
}

void SwrChart::clear() {
    clearAvxUpperHalves();
    series_->clear();
}

void SwrChart::applyPaletteColours() {
    const QPalette& p = palette();
    const QColor background = p.color(QPalette::Base), text = p.color(QPalette::Text);
    const QColor blue = readableOn(Qt::blue, background, kGraphicsContrast);
    chart()->setBackgroundBrush(background);
    setBackgroundBrush(background);
    series_->setColor(blue);
    for (QValueAxis* axis : {bottom_, left_}) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(p.color(QPalette::Dark));
        axis->setGridLineColor(p.color(QPalette::Midlight));
        axis->setTitleBrush(text);
    }
    left_->setTitleBrush(blue);
}

void SwrChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) applyPaletteColours();
    QChartView::changeEvent(event);
}

}  // namespace tx
