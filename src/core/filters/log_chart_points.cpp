#include "core/filters/log_chart_points.h"

#include <algorithm>
#include <cmath>

namespace tx {

LogChartPoints logChartPoints(const std::vector<TFilterPoints>& curve, int columns) {
    LogChartPoints out;
    std::vector<const TFilterPoints*> drawable;
    drawable.reserve(curve.size());
    for (const TFilterPoints& p : curve)
        if (std::isfinite(p.x) && std::isfinite(p.y) && p.x > 0) drawable.push_back(&p);
    if (drawable.empty()) return out;

    out.xmin = out.xmax = drawable.front()->x;
    out.ymin = out.ymax = drawable.front()->y;
    for (const TFilterPoints* p : drawable) {
        out.xmin = std::min(out.xmin, p->x);
        out.xmax = std::max(out.xmax, p->x);
        out.ymin = std::min(out.ymin, p->y);
        out.ymax = std::max(out.ymax, p->y);
    }
    const double low = std::log(out.xmin), span = std::log(out.xmax) - low;
    const int lastColumn = std::max(columns, 1) - 1;
    const auto columnOf = [&](double x) {
        // Finite and within [0, lastColumn] before the conversion to an integer.
        const double c = span > 0 ? (std::log(x) - low) / span * (lastColumn + 1) : 0;
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(lastColumn)));
    };

    // Walk the curve column by column, keeping the lowest and highest point of each.
    out.points.reserve(std::min(drawable.size(), static_cast<size_t>(2 * (lastColumn + 1))));
    for (size_t i = 0; i < drawable.size();) {
        const int column = columnOf(drawable[i]->x);
        const TFilterPoints *lowest = drawable[i], *highest = drawable[i];
        size_t end = i + 1;
        for (; end < drawable.size() && columnOf(drawable[end]->x) == column; ++end) {
            if (drawable[end]->y < lowest->y) lowest = drawable[end];
            if (drawable[end]->y > highest->y) highest = drawable[end];
        }
        if (lowest == highest) {
            out.points.push_back(*lowest);
        } else if (lowest < highest) {  // pointers into one vector: the earlier point first
            out.points.push_back(*lowest);
            out.points.push_back(*highest);
        } else {
            out.points.push_back(*highest);
            out.points.push_back(*lowest);
        }
        i = end;
    }
    return out;
}

}  // namespace tx
