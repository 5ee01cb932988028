#include "core/filters/component_value.h"

#include "core/numbers/numbers.h"
#include "core/numbers/quoted_input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tx {

long double parseComponentValue(std::string_view text) {
    static constexpr std::pair<char, long double> kUnitLetters[] = {{'M', 1e6L},  {'K', 1e3L},  {'m', 1e-3L},
                                                                    {'u', 1e-6L}, {'n', 1e-9L}, {'p', 1e-12L}};
    long double scale = 1;
    std::string_view number = text;
    for (const auto& [letter, factor] : kUnitLetters) {
        if (const size_t at = text.find(letter); at != std::string_view::npos) {
            number = text.substr(0, at);
            scale = factor;
            break;
        }
    }
    const auto value = parseExtended(number);
    if (!value) throw std::invalid_argument("'" + quotedInput(number) + "' is not a valid floating point value");
    return *value * scale;
}

std::string formatFixedSignificant(long double value, int precision, int decimals) {
    if (!std::isfinite(value)) return formatFixed(value, decimals);
    // The value rounded to `precision` significant digits, as d.ddddE+xxx.
    const std::string digits = std::to_string(precision);
    const std::string rounded = format("%." + digits + "e", {value});
    const int exponent = std::stoi(rounded.substr(rounded.find('E') + 1));
    if (exponent + 1 > precision) return format("%." + digits + "g", {value});
    // When the decimals cut the value before `precision` digits, they decide the rounding.
    if (precision - 1 - exponent >= decimals) return formatFixed(value, decimals);
    return formatFixed(*parseExtended(rounded), decimals);
}

int decimalsForDigits(long double value, int digits) {
    if (!std::isfinite(value) || value == 0) return 0;
    // The decimal exponent after rounding to `digits` (0.0999996 with 3 counts as 0.100).
    const std::string rounded = format("%." + std::to_string(digits - 1) + "e", {value});
    const int exponent = std::stoi(rounded.substr(rounded.find('E') + 1));
    return std::max(0, digits - 1 - exponent);
}

long double valueInDisplayUnit(ElementKind kind, long double value) {
    return value * (kind == ElementKind::Inductor ? 1e6L : 1e12L);
}

int shownDecimals(FilterTopology topology, ElementKind kind, long double value) {
    const long double v = valueInDisplayUnit(kind, value);
    const bool inductor = kind == ElementKind::Inductor;
    switch (topology) {
        case FilterTopology::EllipticLadder: {
            const int decimals = inductor ? 4 : 2;
            return std::fabs(v) < 0.1L ? std::max(decimals, decimalsForDigits(v, 3)) : decimals;
        }
        case FilterTopology::BandPassLadder:
            return std::max(2, decimalsForDigits(v, 4));
        case FilterTopology::LowPassLadder:
        case FilterTopology::ActiveStages:
        case FilterTopology::Diplexer:
            break;
    }
    return 2;
}

std::string componentValueText(FilterTopology topology, ElementKind kind, long double value) {
    return formatFixedSignificant(valueInDisplayUnit(kind, value), 6, shownDecimals(topology, kind, value));
}

}  // namespace tx
