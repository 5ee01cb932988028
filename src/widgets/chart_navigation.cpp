#include "widgets/chart_navigation.h"

#include "core/numbers/nice_scale.h"

#include <QChart>
#include <QChartView>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QRubberBand>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>

namespace tx {
namespace {

constexpr double kNotchFactor = 1.25;  // one wheel notch zooms by this much
constexpr int kZoomedSteps = 6;        // round tick steps across a zoomed value axis
// An axis zoomed below this share of its home span has no readable ticks left.
constexpr double kSmallestSpanShare = 1e-6;

bool readRange(const QAbstractAxis* axis, double& min, double& max) {
    if (const auto* value = qobject_cast<const QValueAxis*>(axis)) {
        min = value->min();
        max = value->max();
        return true;
    }
    if (const auto* log = qobject_cast<const QLogValueAxis*>(axis)) {
        min = log->min();
        max = log->max();
        return true;
    }
    return false;
}

// Spans and overlaps of a logarithmic axis are compared in decades.
double position(const QAbstractAxis* axis, double v) {
    return qobject_cast<const QLogValueAxis*>(axis) ? std::log10(v) : v;
}

}  // namespace

ChartNavigation::ChartNavigation(QChartView* view) : QObject(view), view_(view), viewport_(view->viewport()) {
    viewport_->installEventFilter(this);
    view->setToolTip("Wheel: zoom. Drag: move. Shift+drag: zoom to a box. Double-click: the whole range.");
    setHome();
}

std::vector<ChartNavigation::AxisState> ChartNavigation::snapshot() const {
    std::vector<AxisState> states;
    for (QAbstractAxis* axis : view_->chart()->axes()) {
        AxisState s{axis, 0, 0, 0, 0, 0};
        if (!readRange(axis, s.min, s.max)) continue;
        if (const auto* value = qobject_cast<const QValueAxis*>(axis)) {
            s.tickInterval = value->tickInterval();
            s.minorTicks = value->minorTickCount();
            s.tickType = value->tickType();
        }
        states.push_back(s);
    }
    return states;
}

void ChartNavigation::restore(const std::vector<AxisState>& states) {
    for (const AxisState& s : states) {
        s.axis->setRange(s.min, s.max);
        if (auto* value = qobject_cast<QValueAxis*>(s.axis)) {
            value->setTickType(static_cast<QValueAxis::TickType>(s.tickType));
            value->setTickInterval(s.tickInterval);
            value->setMinorTickCount(s.minorTicks);
        }
    }
}

void ChartNavigation::setHome() {
    homeStates_ = snapshot();
    home_ = true;
}

void ChartNavigation::goHome() {
    restore(homeStates_);
    home_ = true;
}

void ChartNavigation::settle(const std::vector<AxisState>& before) {
    for (const AxisState& h : homeStates_) {
        double min = 0, max = 0;
        readRange(h.axis, min, max);
        const double lo = position(h.axis, min), hi = position(h.axis, max);
        const double homeLo = position(h.axis, h.min), homeHi = position(h.axis, h.max);
        const bool usable = std::isfinite(lo) && std::isfinite(hi) && hi - lo > (homeHi - homeLo) * kSmallestSpanShare;
        if (!usable || hi < homeLo || lo > homeHi) {
            restore(before);
            return;
        }
    }
    home_ = false;
    for (const AxisState& h : homeStates_) {
        auto* value = qobject_cast<QValueAxis*>(h.axis);
        if (!value) continue;
        value->setTickType(QValueAxis::TicksDynamic);
        value->setTickAnchor(0);
        value->setMinorTickCount(0);
        value->setTickInterval(niceStep(value->max() - value->min(), kZoomedSteps));
    }
}

void ChartNavigation::zoomAround(QPoint at, int notches) {
    if (notches == 0) return;
    const QRectF plot = view_->chart()->plotArea();
    const QPointF centre = view_->chart()->mapFromScene(view_->mapToScene(at));
    if (!plot.contains(centre)) return;
    const double scale = std::pow(kNotchFactor, -notches);  // the new share of the plot shown
    const QRectF box(centre.x() - (centre.x() - plot.left()) * scale, centre.y() - (centre.y() - plot.top()) * scale,
                     plot.width() * scale, plot.height() * scale);
    const auto before = snapshot();
    view_->chart()->zoomIn(box);
    settle(before);
}

void ChartNavigation::pan(QPoint delta) {
    if (delta.isNull()) return;
    const auto before = snapshot();
    view_->chart()->scroll(-delta.x(), delta.y());
    settle(before);
}

void ChartNavigation::zoomTo(const QRect& box) {
    const QRectF scene = view_->mapToScene(box).boundingRect();
    const QRectF inChart = view_->chart()->mapRectFromScene(scene).intersected(view_->chart()->plotArea());
    if (inChart.width() < 3 || inChart.height() < 3) return;  // a click, not a box
    const auto before = snapshot();
    view_->chart()->zoomIn(inChart);
    settle(before);
}

bool ChartNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport_) return false;
    switch (event->type()) {
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            zoomAround(wheel->position().toPoint(), wheel->angleDelta().y() / 120);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            goHome();
            return true;
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            dragFrom_ = mouse->position().toPoint();
            dragging_ = true;
            if (mouse->modifiers() & Qt::ShiftModifier) {
                if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, view_->viewport());
                band_->setGeometry(QRect(dragFrom_, QSize()));
                band_->show();
            }
            return true;
        }
        case QEvent::MouseMove: {
            if (!dragging_) return false;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (band_ && band_->isVisible()) {
                band_->setGeometry(QRect(dragFrom_, at).normalized());
            } else {
                pan(at - dragFrom_);
                dragFrom_ = at;
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!dragging_) return false;
            dragging_ = false;
            if (band_ && band_->isVisible()) {
                band_->hide();
                zoomTo(QRect(dragFrom_, static_cast<QMouseEvent*>(event)->position().toPoint()).normalized());
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tx
