#include "core/numbers/numbers.h"

#include "core/numbers/format_settings.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace tx {

std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<long double> parseSpecial(std::string_view t) {
    if (equalsIgnoringCase(t, "NAN")) return std::numeric_limits<long double>::quiet_NaN();
    if (equalsIgnoringCase(t, "INF") || equalsIgnoringCase(t, "+INF")) return HUGE_VALL;
    if (equalsIgnoringCase(t, "-INF")) return -HUGE_VALL;
    return std::nullopt;
}

// Checks the grammar [sign] digits [sep digits] [e [sign] digits] and rewrites the number
// with a '.' so that the locale-independent from_chars can read it.
std::optional<std::string> canonicalNumber(std::string_view t, char sep) {
    std::string out;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') out += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) out += t[i++], ++mantissaDigits;
    if (i < t.size() && t[i] == sep) {
        out += '.';
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) out += t[i++], ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
        int exponentDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) out += t[i++], ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return out;
}

std::optional<long double> parseWithSeparator(std::string_view text, char separator) {
    const std::string_view t = trimBlanks(text);
    if (auto special = parseSpecial(t)) return special;
    const auto canonical = canonicalNumber(t, separator);
    if (!canonical) return std::nullopt;
    long double value = 0;
    const char* first = canonical->data();
    const char* last = first + canonical->size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

std::optional<long double> parseExtended(std::string_view text) {
    return parseWithSeparator(text, formatSettings().decimalSeparator);
}

std::optional<long double> parseInvariantExtended(std::string_view text) { return parseWithSeparator(text, '.'); }

std::optional<double> parseDouble(std::string_view text) {
    const auto value = parseExtended(text);
    if (!value) return std::nullopt;
    if (std::isfinite(*value) && std::fabs(*value) > DBL_MAX) return std::nullopt;
    return static_cast<double>(*value);
}

namespace {

// A finite value as decimal digits: value = 0.d1d2d3... x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;  // empty for zero
    int exponent = 0;
};

Decimal toDecimal(long double v) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    char buf[64];
    // d.ddddddddddddddddde+XX: 18 digits, correctly rounded (ties to even) either way. A value a
    // double holds exactly prints as that double, at a small part of the extended printf's cost.
    if (const double narrow = static_cast<double>(v); static_cast<long double>(narrow) == v)
        *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(narrow), std::chars_format::scientific, 17).ptr = '\0';
    else
        std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));
    const char* e = std::strchr(buf, 'e');
    d.digits.reserve(static_cast<size_t>(e - buf));
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, static_cast<size_t>(e - buf - 2));
    d.exponent = std::atoi(e + 1) + 1;
    return d;
}

// Keeps `count` leading digits, rounding half away from zero on the next digit.
void roundToDigits(Decimal& d, int count) {
    if (count < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<size_t>(count) >= d.digits.size()) return;
    const bool roundUp = d.digits[count] >= '5';
    d.digits.resize(count);
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
            if (count == 0) d.digits = "1";
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

char digitAt(const Decimal& d, int index) {
    return index >= 0 && static_cast<size_t>(index) < d.digits.size() ? d.digits[index] : '0';
}

std::string groupThousands(const std::string& integerPart) {
    std::string out;
    const int n = static_cast<int>(integerPart.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += formatSettings().thousandSeparator;
        out += integerPart[i];
    }
    return out;
}

std::string fixedText(long double v, int decimals, bool grouped) {
    Decimal d = toDecimal(v);
    roundToDigits(d, d.exponent + decimals);
    std::string integerPart;
    if (d.exponent <= 0) {
        integerPart = "0";
    } else {
        for (int i = 0; i < d.exponent; ++i) integerPart += digitAt(d, i);
    }
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    out += grouped ? groupThousands(integerPart) : integerPart;
    if (decimals > 0) {
        out += formatSettings().decimalSeparator;
        for (int i = 0; i < decimals; ++i) out += digitAt(d, d.exponent + i);
    }
    return out;
}

std::string exponentText(int exponent, bool alwaysSign, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    if (exponent < 0) return "E-" + digits;
    return (alwaysSign ? "E+" : "E") + digits;
}

std::string scientificText(long double v, int precision) {
    Decimal d = toDecimal(v);
    roundToDigits(d, precision);
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    out += digitAt(d, 0);
    if (precision > 1) {
        out += formatSettings().decimalSeparator;
        for (int i = 1; i < precision; ++i) out += digitAt(d, i);
    }
    const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
    return out + exponentText(exponent, true, 3);
}

std::string generalText(long double v, int precision) {
    Decimal d = toDecimal(v);
    roundToDigits(d, precision);
    if (d.digits.empty()) return "0";
    const int n = static_cast<int>(d.digits.size());
    const char separator = formatSettings().decimalSeparator;
    std::string out;
    out.reserve(static_cast<size_t>(n + std::max(-d.exponent, 0)) + 8);  // sign, "0.", exponent
    if (d.negative) out += '-';
    if (d.exponent > precision || d.exponent < -4) {  // below 0.00001 or too many integer digits
        out += d.digits[0];
        if (n > 1) out.append(1, separator).append(d.digits, 1);
        return out + exponentText(d.exponent - 1, false, 0);
    }
    if (d.exponent <= 0) {
        out.append(1, '0').append(1, separator).append(static_cast<size_t>(-d.exponent), '0').append(d.digits);
        return out;
    }
    for (int i = 0; i < d.exponent; ++i) out += digitAt(d, i);
    if (n > d.exponent) out.append(1, separator).append(d.digits, static_cast<size_t>(d.exponent));
    return out;
}

std::string nonFiniteText(long double v) {
    if (std::isnan(v)) return "NAN";
    return v < 0 ? "-INF" : "INF";
}

std::string floatText(char conversion, long double v, int precision) {
    if (!std::isfinite(v)) return nonFiniteText(v);
    switch (conversion) {
        case 'f':
            return fixedText(v, precision < 0 ? 2 : precision, false);
        case 'n':
            return fixedText(v, precision < 0 ? 2 : precision, true);
        case 'e':
            return scientificText(v, precision < 0 ? 15 : std::max(precision, 1));
        default:
            return generalText(v, precision < 0 ? 15 : std::max(precision, 1));
    }
}

std::string pad(std::string text, int width, bool leftJustify) {
    if (static_cast<int>(text.size()) >= width) return text;
    const std::string fill(width - text.size(), ' ');
    return leftJustify ? text + fill : fill + text;
}

}  // namespace

std::string format(std::string_view pattern, const std::vector<FormatArg>& args) {
    const auto mismatch = [&] {
        return std::invalid_argument("Format '" + std::string(pattern) + "' invalid or incompatible with argument");
    };
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        if (++i < pattern.size() && pattern[i] == '%') {
            out += '%';
            continue;
        }
        bool leftJustify = false;
        int width = 0;
        int precision = -1;
        if (i < pattern.size() && pattern[i] == '-') leftJustify = true, ++i;
        while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i])))
            width = width * 10 + (pattern[i++] - '0');
        if (i < pattern.size() && pattern[i] == '.') {
            precision = 0;
            ++i;
            while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i])))
                precision = precision * 10 + (pattern[i++] - '0');
        }
        if (i >= pattern.size() || next >= args.size()) throw mismatch();
        const FormatArg& arg = args[next++];
        const char conversion = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
        std::string text;
        if (conversion == 'f' || conversion == 'e' || conversion == 'g' || conversion == 'n') {
            if (const auto* v = std::get_if<long double>(&arg))
                text = floatText(conversion, *v, precision);
            else if (const auto* n = std::get_if<long long>(&arg))
                text = floatText(conversion, static_cast<long double>(*n), precision);
            else
                throw mismatch();
        } else if (conversion == 'd') {
            const auto* n = std::get_if<long long>(&arg);
            if (!n) throw mismatch();
            text = std::to_string(*n);
        } else if (conversion == 's') {
            const auto* s = std::get_if<std::string>(&arg);
            if (!s) throw mismatch();
            text = *s;
            if (precision >= 0 && static_cast<int>(text.size()) > precision) text.resize(precision);
        } else {
            throw mismatch();
        }
        out += pad(std::move(text), width, leftJustify);
    }
    return out;
}

std::string formatFloat(std::string_view pattern, long double value) { return format(pattern, {value}); }

std::string formatFixed(long double value, int decimals) { return floatText('f', value, decimals); }

std::string formatFixedShowingDigits(long double value, int decimals, int significant) {
    if (!std::isfinite(value) || value == 0) return formatFixed(value, decimals);
    // The digits from the first non-zero one on; the separators and the sign are no digits.
    const auto shown = [](const std::string& text) {
        const size_t first = text.find_first_of("123456789");
        if (first == std::string::npos) return 0;
        return static_cast<int>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                                              [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }));
    };
    // The first digit stands `exponent` places before the point; rounding up may add one in
    // front, so start one place short of the count and add while too few show.
    int places = std::max(decimals, significant - toDecimal(value).exponent - 1);
    std::string text = formatFixed(value, places);
    while (shown(text) < significant) text = formatFixed(value, ++places);
    return text;
}

std::string formatGeneral(long double value, int significantDigits) { return floatText('g', value, significantDigits); }

}  // namespace tx
