#pragma once
// Giving a chart view its chart without leaking the one it had: QChartView::setChart releases
// the previous chart (the view's own empty one, made with the view) but does not delete it,
// which kept about 31 KB with every filter frame opened.
class QChart;
class QChartView;

namespace tx {

void replaceChart(QChartView* view, QChart* chart);

}  // namespace tx
