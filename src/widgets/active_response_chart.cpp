#include "widgets/active_response_chart.h"

#include "core/filters/log_chart_points.h"
#include "core/numbers/nice_scale.h"
#include "widgets/chart_axis_style.h"
#include "widgets/chart_navigation.h"
#include "widgets/chart_replace.h"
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

ActiveResponseChart::ActiveResponseChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing, false);
}

ActiveResponseChart::Parts& ActiveResponseChart::parts() {
    if (parts_.series) return parts_;
    parts_.series = new QLineSeries;
    parts_.bottom = titledAxis(new QLogValueAxis, "Frequency (KHz)", false);
    parts_.left = titledAxis(new QValueAxis, "Frequency Response : dB", true);
    parts_.right = titledAxis(new QValueAxis, "SWR", true);
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    parts_.series->setName("db Loss");
    chart->addSeries(parts_.series);
    parts_.bottom->setBase(10);
    parts_.bottom->setMinorTickCount(-1);  // the 2 ... 9 lines of each decade
    parts_.bottom->setLabelFormat("%g");
    parts_.bottom->setRange(1, 100000);
    parts_.left->setRange(-100, 0);
    parts_.left->setLabelFormat("%g");
    parts_.right->setRange(0, 10);
    parts_.right->setLabelFormat("%g");
    chart->addAxis(parts_.bottom, Qt::AlignBottom);
    chart->addAxis(parts_.left, Qt::AlignLeft);
    chart->addAxis(parts_.right, Qt::AlignRight);
    parts_.series->attachAxis(parts_.bottom);
    parts_.series->attachAxis(parts_.left);
    useRoundTicks(parts_.left, 6);
    useRoundTicks(parts_.right, 5);
    keepAxisTitlesWhole(chart);
    replaceChart(this, chart);
    parts_.navigation = new ChartNavigation(this);
    // The plot area changes with the view's size and with what its axes print: thin the kept
    // curve again for the columns it now has.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        if (!curve_.empty() && thinningColumns() != drawnColumns_) drawCurve();
    });
    applyPaletteColours();
    if (!curve_.empty()) drawCurve();  // a curve plotted before the chart was needed
    return parts_;
}

ActiveResponseChart::~ActiveResponseChart() {
    // The view deletes its chart after this part of it is gone: no more thinning on the way.
    if (parts_.series) disconnect(chart(), nullptr, this, nullptr);
}

void ActiveResponseChart::showEvent(QShowEvent* event) {
    parts();
    QChartView::showEvent(event);
}

void ActiveResponseChart::plot(const std::vector<TFilterPoints>& curve) {
    curve_ = curve;
    if (parts_.series) drawCurve();  // otherwise drawn when the chart is built
}

int ActiveResponseChart::thinningColumns() const {
    const int plotWidth = static_cast<int>(chart()->plotArea().width());
    return 2 * std::max(plotWidth > 0 ? plotWidth : width(), 100);
}

void ActiveResponseChart::drawCurve() {
    const Parts& p = parts();
    drawnColumns_ = thinningColumns();
    const LogChartPoints drawable = logChartPoints(curve_, drawnColumns_);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(drawable.points.size()));
    for (const TFilterPoints& d : drawable.points) points.append({d.x, d.y});
    p.series->replace(points);
    if (points.isEmpty()) return;
    // A single frequency or level still needs an axis of some length.
    const double lowest = decadeFloor(drawable.xmin);
    p.bottom->setRange(lowest, drawable.xmax > lowest ? drawable.xmax : lowest * 10);
    p.left->setRange(drawable.ymin, drawable.ymax > drawable.ymin ? drawable.ymax : drawable.ymin + 1);
    p.navigation->setHome();
}

void ActiveResponseChart::applyPaletteColours() {
    const QPalette& p = palette();
    const QColor background = p.color(QPalette::Base), text = p.color(QPalette::Text);
    const QColor red = readableOn(Qt::red, background, kGraphicsContrast);
    chart()->setBackgroundBrush(background);
    setBackgroundBrush(background);
    parts_.series->setColor(red);
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{parts_.bottom, parts_.left, parts_.right}) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(p.color(QPalette::Dark));
        axis->setGridLineColor(p.color(QPalette::Midlight));
        axis->setTitleBrush(text);
    }
    parts_.bottom->setMinorGridLineColor(p.color(QPalette::AlternateBase));
    parts_.left->setTitleBrush(red);
}

void ActiveResponseChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && parts_.series) applyPaletteColours();
    QChartView::changeEvent(event);
}

}  // namespace tx
