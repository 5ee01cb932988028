#pragma once
// The active filters' response chart: the curve in dB (red, left axis) against frequency on
// a logarithmic bottom axis, and an empty SWR axis on the right (0 ... 10). Each plot sets
// the axes to the drawable points' ranges (the frequency from the decade at or below the
// lowest, so that the log axis labels round numbers), since Qt keeps an attached axis's range;
// those ranges are the home of its zoom and pan, and the value axes tick at round steps. The chart
// is built when it is first shown or used: it sits on a tab that is not shown when the frame
// opens, and its axes cost more than the rest of the frame.
#include "core/filters/active_response.h"

#include <QChartView>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace tx {

class ChartNavigation;

class ActiveResponseChart : public QChartView {
    Q_OBJECT
public:
    explicit ActiveResponseChart(QWidget* parent = nullptr);
    ~ActiveResponseChart() override;

    // Draws the curve's finite points with a frequency above 0, thinned to two per half pixel
    // of the plot's width: one replace of the series, then the axis ranges. The curve is kept,
    // so that a wider chart (a hidden tab shown, say) thins it again for its new width. A chart
    // not built yet keeps the curve and draws it when it is first shown or used.
    void plot(const std::vector<TFilterPoints>& curve);

    QLineSeries* series() { return parts().series; }
    QLogValueAxis* frequencyAxis() { return parts().bottom; }
    QValueAxis* responseAxis() { return parts().left; }
    ChartNavigation* navigation() { return parts().navigation; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Parts {
        QLineSeries* series = nullptr;
        QLogValueAxis* bottom = nullptr;
        QValueAxis* left = nullptr;
        QValueAxis* right = nullptr;
        ChartNavigation* navigation = nullptr;
    };
    Parts& parts();  // builds the chart the first time
    void applyPaletteColours();
    int thinningColumns() const;
    void drawCurve();

    Parts parts_;
    std::vector<TFilterPoints> curve_;
    int drawnColumns_ = 0;  // the columns the series was thinned for
};

}  // namespace tx
