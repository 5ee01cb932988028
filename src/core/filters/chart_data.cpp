#include "core/filters/chart_data.h"

#include "core/numbers/numbers.h"

#include <charconv>
#include <cmath>

namespace tx {
namespace {

// The general form of a frequency: whole hertz below 10^15 are their digits (what
// formatGeneral writes for them, at a fraction of its cost); anything else goes to it.
void appendFrequency(std::string& text, double x) {
    if (x >= 0 && x < 1e15 && !std::signbit(x) && x == std::floor(x)) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(x)).ptr;
        text.append(digits, end);
    } else {
        text += formatGeneral(x);
    }
}

}  // namespace

std::string chartDataText(const std::vector<TFilterPoints>& points) {
    std::string text;
    text.reserve(points.size() * 24);
    for (const TFilterPoints& p : points) {
        appendFrequency(text, p.x);
        text += ',';
        text += formatGeneral(p.y);
        text += "\r\n";
    }
    return text;
}

}  // namespace tx
