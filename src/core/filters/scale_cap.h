#pragma once
// The capacitance typed for "Scale Cap": a number followed by one unit letter, "u", "n" or
// "p" (case-sensitive), with nothing between them ("22n", "4.7u").
#include <string_view>

namespace tx {

struct ScaleCapacitance {
    enum class Status { Ok, NotANumber, BadUnit };
    Status status = Status::NotANumber;
    double farads = 0;
};

// The number is everything before the last character, read with the regional settings;
// the last character is the unit. An empty text, or one of a single character, has no number.
ScaleCapacitance parseScaleCapacitance(std::string_view text);

}  // namespace tx
