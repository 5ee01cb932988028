#pragma once
// The chart of a tolerance run: the nominal loss (red, left axis, dB) and SWR (blue, right
// axis) against frequency in MHz, each with the band of the draws, 5th to 95th percentile
// darker inside the minimum to maximum; zoom and pan as on the response charts.
#include "core/filters/ladder_tolerance.h"

#include <QChartView>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace tx {

class ToleranceChart final : public QChartView {
    Q_OBJECT
public:
    explicit ToleranceChart(QWidget* parent = nullptr);

    void plot(const ToleranceResult& result);
    void clear();

    // The curves, for the report and for tests: the nominal loss and SWR and the bands' edges.
    QLineSeries* nominalLoss() const { return lossNominal_; }
    QLineSeries* nominalSwr() const { return swrNominal_; }
    QList<QLineSeries*> curves() const;

private:
    struct Band {
        QLineSeries *low, *high;
        QAreaSeries* area;
    };
    Band addBand(const QString& name, QColor colour, QValueAxis* y);
    QLineSeries* addLine(const QString& name, QColor colour, QValueAxis* y);

    QChart* chart_;
    QValueAxis *x_, *loss_, *swr_;
    Band lossOuter_, lossInner_, swrOuter_, swrInner_;
    QLineSeries *lossNominal_, *swrNominal_;
};

}  // namespace tx
