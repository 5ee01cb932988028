#pragma once
// The units of the antenna length tables, as multipliers from feet, in the order the
// tables offer them: "Meters", "Centimeters", "Millimeters", "Feet", "Inches".
#include <array>

namespace tx {

struct LengthUnit {
    double fromFeet;
    const char* text;
};

inline constexpr std::array<LengthUnit, 5> kTableUnits{
    {{0.3048, "M"}, {30.48, "cm"}, {304.8, "mm"}, {1.0, "ft"}, {12, "in"}}};

}  // namespace tx
