#pragma once
// The active filters' response chart: the curve in dB (red, left axis) against frequency on
// a logarithmic bottom axis, and an empty SWR axis on the right (0 ... 10). Each plot sets
// the axes to the drawable points' ranges, since Qt keeps an attached axis's range.
#include "core/filters/active_response.h"

#include <QChartView>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace tx {

class ActiveResponseChart : public QChartView {
    Q_OBJECT
public:
    explicit ActiveResponseChart(QWidget* parent = nullptr);

    // Draws the curve's finite points with a frequency above 0, thinned to two per half pixel
    // of the plot's width: one replace of the series, then the axis ranges.
    void plot(const std::vector<TFilterPoints>& curve);

    QLineSeries* series() const { return series_; }
    QLogValueAxis* frequencyAxis() const { return bottom_; }
    QValueAxis* responseAxis() const { return left_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyPaletteColours();

    QLineSeries* series_;
    QLogValueAxis* bottom_;
    QValueAxis* left_;
    QValueAxis* right_;
};

}  // namespace tx
