#include "core/geo/stored_coordinate.h"

#include "core/numbers/format_settings.h"
#include "core/numbers/numbers.h"

#include <charconv>
#include <cmath>

namespace tx {

std::string storedCoordinate(double degrees) {
    if (!std::isfinite(degrees)) return formatGeneral(degrees);
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, degrees);  // shortest round trip
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // "1.5e+308" and "1e-05" are written the way the program prints numbers: "1.5E308", "1E-5".
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return text.substr(0, e) + (negative ? "E-" : "E") + exponent;
}

namespace {

// A number in the program's grammar with '.', converted straight to the nearest double: no
// extended intermediate that could round a second time.
std::optional<double> exactDouble(std::string_view text) {
    const auto checked = parseInvariantExtended(text);
    if (!checked || !std::isfinite(*checked)) return std::nullopt;
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> readStoredCoordinate(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    // The two readings agree on every text they share (those without a separator).
    if (const auto value = exactDouble(trimmed)) return value;
    const char separator = formatSettings().decimalSeparator;
    if (separator != '.' && trimmed.find('.') == std::string_view::npos) {
        std::string pointed(trimmed);
        for (char& c : pointed)
            if (c == separator) c = '.';
        if (const auto value = exactDouble(pointed)) return value;
    }
    return parseDouble(trimmed);  // "NAN", "INF" and what from_chars leaves aside
}

std::string regionalCoordinateText(std::string_view stored) {
    std::string text(stored);
    for (char& c : text)
        if (c == '.') c = formatSettings().decimalSeparator;
    return text;
}

}  // namespace tx
