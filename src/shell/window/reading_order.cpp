#include "shell/window/reading_order.h"

#include <QWidget>

#include <algorithm>

namespace tx {

QRect placeIn(const QWidget* frame, const QWidget* widget) {
    return QRect(widget->mapTo(frame, QPoint(0, 0)), widget->size());
}

void sortInReadingOrder(QList<QWidget*>& widgets, const QWidget* frame) {
    const auto place = [frame](const QWidget* w) { return placeIn(frame, w); };
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a).top() < place(b).top(); });
    QList<QWidget*> ordered;
    for (qsizetype start = 0; start < widgets.size();) {
        const int rowMiddle = place(widgets[start]).center().y();
        qsizetype end = start + 1;
        while (end < widgets.size() && place(widgets[end]).top() < rowMiddle) ++end;
        QList<QWidget*> row = widgets.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [&](const QWidget* a, const QWidget* b) { return place(a).left() < place(b).left(); });
        ordered += row;
        start = end;
    }
    widgets = ordered;
}

}  // namespace tx
