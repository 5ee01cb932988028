#pragma once
// Reading numbers typed by the user and printing results, always with the process-wide
// FormatSettings. Non-finite values read and print as "INF", "-INF" and "NAN".
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tx {

// The inline check of every numeric edit: a decimal number with the regional separator,
// optional sign and exponent, blanks around it allowed, no thousands separators. Values
// beyond the double range are refused; "NAN", "INF", "+INF", "-INF" (any case) are accepted.
std::optional<double> parseDouble(std::string_view text);

// The same grammar read to extended precision, without the double-range test.
std::optional<long double> parseExtended(std::string_view text);

// The same as parseExtended() with '.' as the decimal separator whatever the locale (for
// data files written by the program's own build).
std::optional<long double> parseInvariantExtended(std::string_view text);

// One argument of format(): a floating value, an integer or a text.
using FormatArg = std::variant<long double, long long, std::string>;

// A printf-like formatter that prints the way the desktop program's Format does:
// %[-][width][.precision] with f (fixed), e (scientific: precision significant digits,
// exponent sign and at least three digits), g (general), n (fixed with thousands
// separators), d (integer) and s (text); "%%" prints a percent sign. Rounding is half away
// from zero on the 18-digit decimal form of the value. Throws std::invalid_argument when
// the pattern and the arguments do not match.
std::string format(std::string_view pattern, const std::vector<FormatArg>& args);

// format() with one floating argument, e.g. formatFloat("%.2f pf", c1).
std::string formatFloat(std::string_view pattern, long double value);

// Fixed-point with the given number of decimals ("%.Nf").
std::string formatFixed(long double value, int decimals);

// Fixed-point with `decimals`, or with as many more as it takes to show `significant`
// significant digits where fewer would show: a component value must be buildable from its
// text (0.455 at two decimals is "0.455", 0.02381 "0.0238", 5.351 stays "5.35"). Zero and
// non-finite values print as formatFixed() prints them.
std::string formatFixedShowingDigits(long double value, int decimals, int significant);

// An inductance or capacitance of a matching network or tuned circuit: its calculator's
// decimals, or three significant digits where those would show fewer.
inline std::string formatElementValue(long double value, int decimals) {
    return formatFixedShowingDigits(value, decimals, 3);
}

// General form: up to 15 significant digits (or as given), no trailing zeros, exponent
// notation ("1.5E-7", "1E20") for very large or very small magnitudes.
std::string formatGeneral(long double value, int significantDigits = 15);

// Trims blanks (spaces, tabs) from both ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace tx
