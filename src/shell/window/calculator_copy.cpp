#include "shell/window/calculator_copy.h"

#include "shell/window/calculator_report.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tx {

void copyResults(const CalculatorReport& report) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* data = new QMimeData;
    data->setText(reportText(report));
    data->setHtml(reportHtml(report));
    clipboard->setMimeData(data);
}

}  // namespace tx
