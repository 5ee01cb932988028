#pragma once
// The units of the antenna length tables as the tables print them after each length, in the
// order the tables offer them: "Meters", "Centimeters", "Millimeters", "Feet", "Inches". Their
// factors come from the length table (units.h); these are only the printed texts.
#include <array>

namespace tx {

inline constexpr std::array<const char*, 5> kTableUnitSymbols{"m", "cm", "mm", "ft", "in"};
inline constexpr std::array<const char*, 5> kTableUnitTexts{"M", "cm", "mm", "ft", "in"};

}  // namespace tx
