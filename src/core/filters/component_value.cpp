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

std::string formatComponentValue(long double value, int decimals) {
    if (std::isfinite(value) && value != 0 && std::fabs(value) < 0.1L) {
        // The decimal exponent after rounding to three digits (0.0999996 counts as 0.100).
        const std::string rounded = format("%.3e", {value});
        const int exponent = std::stoi(rounded.substr(rounded.find('E') + 1));
        decimals = std::max(decimals, 2 - exponent);
    }
    return formatFixedSignificant(value, 6, decimals);
}

}  // namespace tx
