#include "widgets/chart_replace.h"

#include <QChart>
#include <QChartView>

namespace tx {

void replaceChart(QChartView* view, QChart* chart) {
    QChart* previous = view->chart();
    view->setChart(chart);
    if (previous != chart) delete previous;
}

}  // namespace tx
