#pragma once
// A number typed with an optional SI prefix letter after it ("4.7k", "100n", "2.2 µ"), for
// inputs that take any value of any decade, such as a standard-value target.
#include <optional>
#include <string>
#include <string_view>

namespace tx {

// The number of parseDouble() times the prefix: p n u µ m k M G (u and µ both micro; the
// micro sign and the Greek mu both read as µ). Nothing when the number does not parse or the
// product leaves the range of doubles.
std::optional<double> parsePrefixedNumber(std::string_view text);

// `count` significant figures at most, trailing zeros dropped, and the prefix letter of its
// thousands: "4.7k", "470", "1.02M", "2.2µ", "0" (the regional decimal separator); beyond
// pico and tera the figures and a power of ten, "4.7e-15".
std::string prefixedText(double value, int count = 3);

}  // namespace tx
