// Fuzz targets of the number reader, the general-form printer and the component-value reader.
#include "core/filters/component_value.h"
#include "core/numbers/numbers.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace tx::fuzz {
namespace {

template <typename Number>
bool sameReading(const std::optional<Number>& a, const std::optional<Number>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (std::isnan(*a)) return std::isnan(*b);
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

// The text with '.' and ',' exchanged: what a user of the other regional setting types.
std::string withSeparatorsExchanged(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = c == '.' ? ',' : c == ',' ? '.' : c;
    return out;
}

// The largest double whose 15-digit general form is still within the double range:
// 1.79769313486231E308 (the largest double itself prints as 1.79769313486232E308).
constexpr double kLargestReprintableDouble = 1.79769313486231e308;

}  // namespace

void numberParser(std::string_view input) {
    const char separator = separatorOf(input);
    const std::string_view text = textOf(input);
    std::optional<long double> extended;
    {
        ScopedSeparator settings(separator);
        extended = parseExtended(text);
        const auto asDouble = parseDouble(text);
        if (extended && !(std::isfinite(*extended) && std::fabs(*extended) > DBL_MAX))
            expect(sameReading(asDouble, std::optional<double>(static_cast<double>(*extended))),
                   "the double and the extended reading differ");
        else
            expect(!asDouble, "a value beyond the double range was read as a double");
        if (separator == '.')
            expect(sameReading(extended, parseInvariantExtended(text)), "the invariant reading differs");
    }
    ScopedSeparator other(separator == '.' ? ',' : '.');
    expect(sameReading(extended, parseExtended(withSeparatorsExchanged(text))),
           "the other regional setting reads the same number differently");
}

void generalPrinter(std::string_view input) {
    ScopedSeparator settings(separatorOf(input));
    const std::string_view text = textOf(input);
    if (const auto value = parseExtended(text)) {
        const std::string printed = formatGeneral(*value);
        const auto back = parseExtended(printed);
        expect(back.has_value(), "the printed '" + printed + "' does not read back");
        expect(formatGeneral(*back) == printed, "'" + printed + "' reads back as " + formatGeneral(*back));
    }
    if (const auto value = parseDouble(text); value && std::fabs(*value) <= kLargestReprintableDouble) {
        const std::string printed = formatGeneral(*value);
        const auto back = parseDouble(printed);
        expect(back.has_value(), "the printed '" + printed + "' does not read back as a double");
        expect(formatGeneral(*back) == printed, "'" + printed + "' reads back as the double " + formatGeneral(*back));
    }
}

void componentValue(std::string_view input) {
    ScopedSeparator settings(separatorOf(input));
    const unsigned char options = input.empty() ? 0 : static_cast<unsigned char>(input.front());
    const int precision = 1 + (options >> 1) % 16;
    const int decimals = options >> 5;
    long double value = 0;
    try {
        value = parseComponentValue(textOf(input));
    } catch (const std::invalid_argument& error) {
        expectReadableMessage(error);
        return;
    }
    const std::string shown = formatFixedSignificant(value, precision, decimals);
    if (std::isfinite(value))
        expect(parseExtended(shown).has_value(), "the shown value '" + shown + "' does not read back");
}

}  // namespace tx::fuzz
