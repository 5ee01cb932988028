#pragma once
// Zoom and pan on a chart view, for reading a response closely: the wheel zooms around the
// pointer, a drag pans, a Shift+drag zooms to the box drawn, and a double-click goes back to
// the chart's own ranges (its "home"). A step that would leave the home ranges entirely, or
// shrink an axis to nothing, is not taken, so the chart never ends up empty. Value axes get
// round tick steps while zoomed and their own ticks back at home.
#include <QObject>
#include <QPoint>

#include <vector>

class QAbstractAxis;
class QChartView;
class QEvent;
class QRubberBand;

namespace tx {

class ChartNavigation : public QObject {
    Q_OBJECT
public:
    // Installs itself on the view (and is owned by it); the chart's present ranges are home.
    explicit ChartNavigation(QChartView* view);

    // The chart's present ranges and ticks become home (after the owner set new ranges).
    void setHome();
    // Back to the home ranges and ticks.
    void goHome();
    bool isHome() const { return home_; }

    // One wheel notch (positive: in) around a point of the view's viewport.
    void zoomAround(QPoint at, int notches);
    // Moves the view by a drag of `delta` pixels.
    void pan(QPoint delta);
    // Zooms to a box given in viewport pixels.
    void zoomTo(const QRect& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct AxisState {
        QAbstractAxis* axis;
        double min, max;
        double tickInterval;  // value axes only
        int minorTicks;
        int tickType;
    };
    std::vector<AxisState> snapshot() const;
    void restore(const std::vector<AxisState>& states);
    // Keeps the step when every axis still overlaps its home range with a usable span;
    // otherwise restores `before`.
    void settle(const std::vector<AxisState>& before);

    QChartView* view_;
    QWidget* viewport_;  // kept: while the view is destroyed, its viewport still has events
    std::vector<AxisState> homeStates_;
    bool home_ = true;
    QPoint dragFrom_;
    bool dragging_ = false;
    QRubberBand* band_ = nullptr;
};

}  // namespace tx
