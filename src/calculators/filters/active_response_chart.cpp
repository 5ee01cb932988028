#include "calculators/filters/active_response_chart.h"

#include "core/filters/log_chart_points.h"
#include "widgets/chart_axis_style.h"
#include "widgets/colour_contrast.h"

#include <QChart>
#include <QEvent>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>

#include <algorithm>

namespace tx {
namespace {

constexpr double kGraphicsContrast = 3.0;  // lines and titles against the background (WCAG, graphics)

template <typename Axis>
Axis* titledAxis(Axis* axis, const QString& title, bool bold) {
    setAxisTitle(axis, title, bold);
    return axis;
}

}  // namespace

ActiveResponseChart::ActiveResponseChart(QWidget* parent)
    : QChartView(parent),
      series_(new QLineSeries),
      bottom_(titledAxis(new QLogValueAxis, "Frequency (KHz)", false)),
      left_(titledAxis(new QValueAxis, "Frequency Response : dB", true)),
      right_(titledAxis(new QValueAxis, "SWR", true)) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    series_->setName("db Loss");
    chart->addSeries(series_);
    bottom_->setBase(10);
    bottom_->setMinorTickCount(-1);  // the 2 ... 9 lines of each decade
    bottom_->setLabelFormat("%g");
    bottom_->setRange(1, 100000);
    left_->setRange(-100, 0);
    left_->setLabelFormat("%g");
    right_->setRange(0, 10);
    right_->setLabelFormat("%g");
    chart->addAxis(bottom_, Qt::AlignBottom);
    chart->addAxis(left_, Qt::AlignLeft);
    chart->addAxis(right_, Qt::AlignRight);
    series_->attachAxis(bottom_);
    series_->attachAxis(left_);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing, false);
    applyPaletteColours();
}

void ActiveResponseChart::plot(const std::vector<TFilterPoints>& curve) {
    const int plotWidth = static_cast<int>(chart()->plotArea().width());
    const LogChartPoints drawable = logChartPoints(curve, 2 * std::max(plotWidth > 0 ? plotWidth : width(), 100));
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(drawable.points.size()));
    for (const TFilterPoints& p : drawable.points) points.append({p.x, p.y});
    series_->replace(points);
    if (points.isEmpty()) return;
    // A single frequency or level still needs an axis of some length.
    bottom_->setRange(drawable.xmin, drawable.xmax > drawable.xmin ? drawable.xmax : drawable.xmin * 10);
    left_->setRange(drawable.ymin, drawable.ymax > drawable.ymin ? drawable.ymax : drawable.ymin + 1);
}

void ActiveResponseChart::applyPaletteColours() {
    const QPalette& p = palette();
    const QColor background = p.color(QPalette::Base), text = p.color(QPalette::Text);
    const QColor red = readableOn(Qt::red, background, kGraphicsContrast);
    chart()->setBackgroundBrush(background);
    setBackgroundBrush(background);
    series_->setColor(red);
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{bottom_, left_, right_}) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(p.color(QPalette::Dark));
        axis->setGridLineColor(p.color(QPalette::Midlight));
        axis->setTitleBrush(text);
    }
    bottom_->setMinorGridLineColor(p.color(QPalette::AlternateBase));
    left_->setTitleBrush(red);
}

void ActiveResponseChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) applyPaletteColours();
    QChartView::changeEvent(event);
}

}  // namespace tx
