#pragma once
// The text of the chart data file: one line per point of a curve, "x,y" with both numbers in
// general form (regional decimal separator), CR LF line ends.
#include "core/filters/active_response.h"

#include <string>
#include <vector>

namespace tx {

std::string chartDataText(const std::vector<TFilterPoints>& points);

}  // namespace tx
