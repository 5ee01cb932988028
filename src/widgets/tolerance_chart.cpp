#include "widgets/tolerance_chart.h"

#include "widgets/chart_axis_style.h"
#include "widgets/chart_navigation.h"
#include "widgets/chart_replace.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace tx {
namespace {

QList<QPointF> points(const ResponseList& nominal, const std::vector<double>& values) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (size_t i = 0; i < values.size() && i < nominal.size(); ++i) list.append({nominal[i].Frequency, values[i]});
    return list;
}

QValueAxis* axis(const QString& title, double min, double max, double tick) {
    auto* a = new QValueAxis;
    a->setRange(min, max);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(tick);
    a->setLabelFormat("%g");
    setAxisTitle(a, title, false);
    return a;
}

}  // namespace

ToleranceChart::ToleranceChart(QWidget* parent) : QChartView(parent), chart_(new QChart) {
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    x_ = axis("Frequency (MHz)", 1, 30, 5);
    loss_ = axis("Loss (dB)", -80, 5, 10);
    swr_ = axis("SWR", 1, 10, 1);
    chart_->addAxis(x_, Qt::AlignBottom);
    chart_->addAxis(loss_, Qt::AlignLeft);
    chart_->addAxis(swr_, Qt::AlignRight);
    lossOuter_ = addBand("Loss min to max", QColor(230, 60, 60, 50), loss_);
    lossInner_ = addBand("Loss 5 to 95 %", QColor(230, 60, 60, 110), loss_);
    swrOuter_ = addBand("SWR min to max", QColor(40, 90, 230, 50), swr_);
    swrInner_ = addBand("SWR 5 to 95 %", QColor(40, 90, 230, 110), swr_);
    lossNominal_ = addLine("Loss", QColor(200, 0, 0), loss_);
    swrNominal_ = addLine("SWR", QColor(0, 0, 200), swr_);
    replaceChart(this, chart_);
    setRenderHint(QPainter::Antialiasing, false);
    new ChartNavigation(this);
}

ToleranceChart::Band ToleranceChart::addBand(const QString& name, QColor colour, QValueAxis* y) {
    Band b{new QLineSeries(this), new QLineSeries(this), nullptr};
    b.area = new QAreaSeries(b.high, b.low);
    b.area->setName(name);
    b.area->setColor(colour);
    b.area->setBorderColor(Qt::transparent);
    chart_->addSeries(b.area);
    b.area->attachAxis(x_);
    b.area->attachAxis(y);
    return b;
}

QLineSeries* ToleranceChart::addLine(const QString& name, QColor colour, QValueAxis* y) {
    auto* s = new QLineSeries;
    s->setName(name);
    s->setColor(colour);
    chart_->addSeries(s);
    s->attachAxis(x_);
    s->attachAxis(y);
    return s;
}

void ToleranceChart::plot(const ToleranceResult& r) {
    const ResponseList& n = r.nominal;
    lossOuter_.low->replace(points(n, r.loss.min));
    lossOuter_.high->replace(points(n, r.loss.max));
    lossInner_.low->replace(points(n, r.loss.p5));
    lossInner_.high->replace(points(n, r.loss.p95));
    swrOuter_.low->replace(points(n, r.swr.min));
    swrOuter_.high->replace(points(n, r.swr.max));
    swrInner_.low->replace(points(n, r.swr.p5));
    swrInner_.high->replace(points(n, r.swr.p95));
    QList<QPointF> loss, swr;
    for (const TFrec& p : n) {
        loss.append({p.Frequency, p.loss});
        swr.append({p.Frequency, p.swr});
    }
    lossNominal_->replace(loss);
    swrNominal_->replace(swr);
    double top = 10;
    for (const double s : r.swr.max) top = std::max(top, s);
    swr_->setMax(top > 10 ? 15 : 10);
}

void ToleranceChart::clear() {
    for (QLineSeries* s : curves()) s->clear();
}

QList<QLineSeries*> ToleranceChart::curves() const {
    return {lossOuter_.low, lossOuter_.high, lossInner_.low, lossInner_.high, swrOuter_.low,
            swrOuter_.high, swrInner_.low,   swrInner_.high, lossNominal_,    swrNominal_};
}

}  // namespace tx
