#pragma once
// The SWR of a matching network against frequency in MHz (blue), with zoom and pan as the
// other response charts. Each plot sets the axes to the band drawn (the SWR from 1 up to the
// largest value drawn, at most 10; larger values run off the top) and makes those ranges the
// home of the zoom; the value axes tick at round steps.
#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QValueAxis;

namespace tx {

class ChartNavigation;

class SwrChart : public QChartView {
    Q_OBJECT
public:
    explicit SwrChart(QWidget* parent = nullptr);
    ~SwrChart() override;

    // Points of (MHz, SWR); an SWR that is not finite is drawn at the top of the scale.
    void plot(const QList<QPointF>& swr);
    void clear();

    QLineSeries* series() const { return series_; }
    QValueAxis* frequencyAxis() const { return bottom_; }
    QValueAxis* swrAxis() const { return left_; }
    ChartNavigation* navigation() const { return navigation_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyPaletteColours();

    QLineSeries* series_;
    QValueAxis* bottom_;
    QValueAxis* left_;
    ChartNavigation* navigation_;
};

}  // namespace tx
