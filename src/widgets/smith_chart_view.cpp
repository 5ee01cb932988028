#include "widgets/smith_chart_view.h"

#include "core/networks/smith_chart.h"
#include "widgets/colour_contrast.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tx {
namespace {

constexpr double kGraphicsContrast = 3.0;  // curves against the background (WCAG, graphics)
constexpr int kMargin = 22;                // room for the reactance labels around the circle
constexpr double kGridValues[] = {0.2, 0.5, 1, 2, 5};

QString gridLabel(double value) { return QString::number(value, 'g', 2); }

QPolygonF polygonOf(const SmithChartView& view, const std::vector<std::complex<double>>& gammas) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(gammas.size()));
    for (const std::complex<double>& g : gammas)
        if (std::isfinite(g.real()) && std::isfinite(g.imag())) polygon << view.pointOf(g);
    return polygon;
}

}  // namespace

SmithChartView::SmithChartView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleDescription("The load, the sweep and the selected network's path on a Smith chart of impedances");
}

void SmithChartView::setLoad(std::optional<std::complex<double>> gamma) {
    load_ = gamma;
    update();
}

void SmithChartView::setTrace(std::vector<std::complex<double>> gammas) {
    trace_ = std::move(gammas);
    update();
}

void SmithChartView::setPath(std::vector<std::complex<double>> gammas) {
    path_ = std::move(gammas);
    update();
}

double SmithChartView::radius() const { return std::max(10.0, std::min(width(), height()) / 2.0 - kMargin); }

QPointF SmithChartView::pointOf(std::complex<double> gamma) const {
    const double r = radius();
    return {width() / 2.0 + r * gamma.real(), height() / 2.0 - r * gamma.imag()};
}

void SmithChartView::resizeEvent(QResizeEvent* event) {
    grid_ = {};
    QWidget::resizeEvent(event);
}

void SmithChartView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) grid_ = {};
    QWidget::changeEvent(event);
}

void SmithChartView::drawGrid(QPainter& p) const {
    const QPalette& palette = this->palette();
    const double r = radius();
    const QPointF centre(width() / 2.0, height() / 2.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette.color(QPalette::Base));
    QPen line(palette.color(QPalette::Mid), 0);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    // The circles of constant r lie inside the unit circle (r = 0 is the unit circle itself).
    for (const double value : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
        const ChartCircle c = constantResistanceCircle(value);
        p.drawEllipse(pointOf(c.centre), c.radius * r, c.radius * r);
    }
    p.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
    // The arcs of constant x, from the rim (r = 0) to the right-hand point (r infinite).
    for (const double value : kGridValues)
        for (const double x : {value, -value}) {
            QPainterPath arc;
            for (int i = 0; i <= 64; ++i) {
                const double t = i / 64.0;
                const double rn = t < 1 ? t / (1 - t) : 1e9;  // 0 ... infinite
                const QPointF at = pointOf(reflectionOfImpedance({rn, x}, 1));
                i == 0 ? arc.moveTo(at) : arc.lineTo(at);
            }
            p.drawPath(arc);
        }
    // Labels: r on the real axis just right of each circle's left point, x just outside the rim.
    p.setPen(palette.color(QPalette::Text));
    QFont font = this->font();
    font.setPixelSize(9);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    for (const double value : kGridValues) {
        const QPointF at = pointOf((value - 1) / (value + 1));
        p.drawText(at + QPointF(2, -2), gridLabel(value));
    }
    for (const double value : kGridValues)
        for (const double x : {value, -value}) {
            const std::complex<double> rim = reflectionOfImpedance({0, x}, 1);
            const QPointF at = pointOf(rim * 1.09);
            const QString text = (x > 0 ? "+j" : "\u2212j") + gridLabel(value);
            const QSizeF size = metrics.size(Qt::TextSingleLine, text);
            p.drawText(QRectF(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height()),
                       Qt::AlignCenter, text);
        }
}

void SmithChartView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (grid_.isNull() || grid_.size() != size() * ratio) {
        grid_ = QPixmap(size() * ratio);
        grid_.setDevicePixelRatio(ratio);
        QPainter gridPainter(&grid_);
        drawGrid(gridPainter);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, grid_);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor background = palette().color(QPalette::Base);
    if (!trace_.empty()) {
        p.setPen(QPen(readableOn(QColor(0, 128, 0), background, kGraphicsContrast), 1.5));
        p.drawPolyline(polygonOf(*this, trace_));
    }
    if (!path_.empty()) {
        p.setPen(QPen(readableOn(Qt::red, background, kGraphicsContrast), 2));
        p.drawPolyline(polygonOf(*this, path_));
    }
    const QColor marker = readableOn(Qt::blue, background, kGraphicsContrast);
    p.setPen(QPen(marker, 1.5));
    p.setBrush(marker);
    if (load_ && std::isfinite(load_->real()) && std::isfinite(load_->imag())) p.drawEllipse(pointOf(*load_), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(pointOf(0), 3, 3);  // the match
}

}  // namespace tx
