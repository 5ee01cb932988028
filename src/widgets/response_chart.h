#pragma once
// The response chart of the passive filter designers: loss in dB (red, left axis) and SWR
// (blue, right axis) against frequency in MHz, on fixed axes, in the palette's colours.
#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QValueAxis;

namespace tx {

struct ResponseChartAxes {
    double frequencyIncrement;  // MHz between ticks of the bottom axis
    double swrMaximum;          // top of the right axis
};

class ResponseChart : public QChartView {
    Q_OBJECT
public:
    ResponseChart(const ResponseChartAxes& axes, QWidget* parent = nullptr);

    // Replaces both curves, one call per series.
    void plot(const QList<QPointF>& loss, const QList<QPointF>& swr);

    QLineSeries* lossSeries() const { return loss_; }
    QLineSeries* swrSeries() const { return swr_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyPaletteColours();

    QLineSeries* loss_;
    QLineSeries* swr_;
    QValueAxis* bottom_ = nullptr;
    QValueAxis* left_ = nullptr;
    QValueAxis* right_ = nullptr;
};

}  // namespace tx
