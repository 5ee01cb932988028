#include "core/numbers/prefixed_number.h"

#include "core/numbers/format_settings.h"
#include "core/numbers/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tx {
namespace {

struct Prefix {
    std::string_view letter;
    int thousands;
};

constexpr std::array<Prefix, 10> kTyped{{{"p", -4},
                                         {"n", -3},
                                         {"u", -2},
                                         {"\u00B5", -2},
                                         {"\u03BC", -2},
                                         {"m", -1},
                                         {"k", 1},
                                         {"M", 2},
                                         {"G", 3},
                                         {"", 0}}};

// The letters prefixedText() writes, from pico (index 0) up to tera.
constexpr std::array<std::string_view, 9> kWritten{"p", "n", "\u00B5", "m", "", "k", "M", "G", "T"};

std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The decimals that leave `count` significant figures of m, 1 <= |m| < 1000.
int decimalsOf(double m, int count) {
    const int whole = std::abs(m) >= 100 ? 3 : std::abs(m) >= 10 ? 2 : 1;
    return std::max(count - whole, 0);
}

// `count` significant figures at most, trailing zeros dropped.
std::string figures(double m, int count) {
    const int digits = decimalsOf(m, count);
    std::string text = formatFloat("%." + std::to_string(digits) + "f", m);
    const char separator = formatSettings().decimalSeparator;
    if (text.find(separator) != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == separator) text.pop_back();
    }
    return text;
}

// m rounded to `count` significant figures.
double rounded(double m, int count) {
    const double scale = std::pow(10.0, decimalsOf(m, count));
    return std::round(m * scale) / scale;
}

}  // namespace

std::optional<double> parsePrefixedNumber(std::string_view text) {
    const std::string_view trimmed = trimmedRight(text);
    for (const Prefix& p : kTyped) {
        if (!trimmed.ends_with(p.letter)) continue;
        const std::string_view number = trimmed.substr(0, trimmed.size() - p.letter.size());
        // A letter alone, or after a blank only, is no number.
        if (!p.letter.empty() && trimmedRight(number).empty()) return std::nullopt;
        if (p.thousands == 0) return parseDouble(number);
        // The prefix as a decimal exponent of the typed text, so that "100n" reads as the double
        // nearest 1e-7 (as the standard values are), not 100 times the double nearest 1e-9.
        const std::string trimmedNumber(trimmedRight(number));
        if (trimmedNumber.find_first_of("eE") == std::string::npos)
            if (const auto exact = parseDouble(trimmedNumber + "e" + std::to_string(3 * p.thousands))) return exact;
        const std::optional<double> parsed = parseDouble(number);
        if (!parsed) return std::nullopt;
        const double scale = std::pow(1000.0, std::abs(p.thousands));
        const double value = p.thousands > 0 ? *parsed * scale : *parsed / scale;
        if (std::isfinite(*parsed) && !std::isfinite(value)) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::string prefixedText(double value, int count) {
    if (value == 0 || !std::isfinite(value)) return formatFloat("%g", value);
    const int step = static_cast<int>(std::floor(std::log10(std::abs(value)) / 3));
    if (step < -4 || step > 4) {
        // Beyond the prefixes: the figures and a power of ten, "4.7e-15".
        int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
        double m = rounded(value / std::pow(10.0, exponent), count);
        if (std::abs(m) >= 10) {
            ++exponent;
            m /= 10;
        }
        return figures(m, count) + "e" + std::to_string(exponent);
    }
    double m = rounded(value / std::pow(1000.0, step), count);
    int shown = step;
    // A mantissa rounded up to 1000 moves to the next prefix.
    if (std::abs(m) >= 1000 && shown < 4) {
        ++shown;
        m /= 1000;
    }
    return figures(m, count) + std::string(kWritten[static_cast<std::size_t>(shown + 4)]);
}

}  // namespace tx
