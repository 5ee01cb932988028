#pragma once
// The points of a curve that a chart with a logarithmic frequency axis draws: only finite
// points with x > 0 (one point at x = 0 leaves a log axis empty), thinned to the lowest and
// highest y of each column so a dense curve draws as fast as a sparse one and looks the same.
#include "core/filters/active_response.h"

#include <vector>

namespace tx {

struct LogChartPoints {
    std::vector<TFilterPoints> points;  // in the curve's order
    // The ranges of the drawable points; all 0 when there are none.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// `columns` slices of equal width on the log axis between the smallest and largest x
// (use about two per pixel); at most two points per column are kept, in the curve's order.
LogChartPoints logChartPoints(const std::vector<TFilterPoints>& curve, int columns);

}  // namespace tx
