#pragma once
// Texts of component values in the filter designers: reading a value typed with a unit
// letter ("150p", "2.2 mH", "1 Meg") and writing values with a limited number of
// significant digits.
#include <string>
#include <string_view>

namespace tx {

// Reads a component value. The first of the letters M, K, m, u, n, p (case-sensitive) that
// occurs anywhere in the text scales the number written before its first occurrence by
// 1e6, 1e3, 1e-3, 1e-6, 1e-9 or 1e-12; with none of them the whole text is the number.
// The number is read with the regional settings, blanks around it allowed. Throws
// std::invalid_argument ("'<text>' is not a valid floating point value") when it does not
// parse.
long double parseComponentValue(std::string_view text);

// A value rounded to `precision` significant digits (or to `decimals` decimals, whichever
// keeps fewer digits) and written with exactly `decimals` decimals; a value with more than
// `precision` digits before the decimal point is written in general exponent form
// ("1.23457E7"). Non-finite values read "INF", "-INF", "NAN".
std::string formatFixedSignificant(long double value, int precision, int decimals);

// A component value in its display unit (pF, uH) as the designers' edits show it:
// formatFixedSignificant(value, 6, decimals), except that a value below 0.1 in magnitude (not
// 0) keeps at least three significant digits ("0.0251", "0.00993").
std::string formatComponentValue(long double valueInUnit, int decimals);

}  // namespace tx
