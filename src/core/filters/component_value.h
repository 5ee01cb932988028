#pragma once
// Texts of component values in the filter designers: reading a value typed with a unit
// letter ("150p", "2.2 mH", "1 Meg") and writing values with a limited number of
// significant digits.
#include "core/filters/filter_circuit.h"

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

// The decimals that show `digits` significant digits of the value once rounded to them
// (0.025093 with 4: 5, "0.02509"; 5.3264: 3; 1224.6: 0); 0 for 0 or a value that is not finite.
int decimalsForDigits(long double value, int digits);

// An element's value (farads or henries) in its display unit, picofarads or microhenries.
long double valueInDisplayUnit(ElementKind kind, long double value);

// The decimals a designer's edits show an element's value with, in its display unit: two, the
// elliptic's inductors four; the elliptic keeps three significant digits below 0.1 ("0.0251"),
// the band-pass at least four at every magnitude ("0.02509", "5.326", "16.39", "17167.50").
int shownDecimals(FilterTopology topology, ElementKind kind, long double value);

// The number the edits show: formatFixedSignificant(value in unit, 6, shownDecimals(...)).
std::string componentValueText(FilterTopology topology, ElementKind kind, long double value);

}  // namespace tx
