#pragma once
// The response chart of the passive filter designers: loss in dB (red, left axis) and SWR
// (blue, right axis) against frequency in MHz, on fixed axes, in the palette's colours, with
// zoom and pan (double-click: back to the fixed axes) and titles that stay whole. The
// view takes its chart when it is first shown, at the size the frame gives it: set earlier,
// the chart would be laid out once more at a placeholder size, which costs as much as the
// rest of a filter frame.
#include <QChartView>
#include <QList>
#include <QPointF>

#include <memory>
#include <utility>

class QLineSeries;
class QValueAxis;

namespace tx {

class ChartNavigation;

struct ResponseChartAxes {
    double frequencyIncrement;  // MHz between ticks of the bottom axis
    double swrMaximum;          // top of the right axis
};

class ResponseChart : public QChartView {
    Q_OBJECT
public:
    ResponseChart(const ResponseChartAxes& axes, QWidget* parent = nullptr);
    ~ResponseChart() override;

    // Replace the curves (with the AVX upper halves cleared first).
    void plot(const QList<QPointF>& loss, const QList<QPointF>& swr);
    void plotLoss(const QList<QPointF>& loss);
    void plotSwr(const QList<QPointF>& swr);

    // The bottom axis from `fromMHz` to `toMHz`: 1 to 30 MHz at the given increment, any other
    // span on round ticks. It becomes the home of zoom and pan.
    void showFrequencies(double fromMHz, double toMHz);
    // The span showFrequencies() set last (MHz): 1 to 30 until then.
    std::pair<double, double> frequencies() const { return frequencies_; }

    QLineSeries* lossSeries() const { return loss_; }
    // Zoom and pan, once the view has its chart (from its first show).
    ChartNavigation* navigation() const { return navigation_; }
    QLineSeries* swrSeries() const { return swr_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyPaletteColours();

    std::unique_ptr<QChart> unshown_;  // the chart until the view first shows it
    QChart* chart_;

    QLineSeries* loss_;
    QLineSeries* swr_;
    QValueAxis* bottom_ = nullptr;
    QValueAxis* left_ = nullptr;
    QValueAxis* right_ = nullptr;
    ChartNavigation* navigation_ = nullptr;
    double frequencyIncrement_;
    std::pair<double, double> frequencies_;
};

}  // namespace tx
