#pragma once
// A fixed four-element wide-band Yagi (reflector, driven element, two directors, element
// diameter about 12.5 mm) scaled to a frequency: each dimension in metres is its constant
// divided by the frequency in MHz, then converted to the chosen unit.
#include <array>

namespace tx {

struct YagiDimensions {
    double reflector = 0, driven = 0, director1 = 0, director2 = 0;
    double d1 = 0, d2 = 0, d3 = 0;  // reflector-driven, driven-director 1, director 1-director 2
    double boom = 0;                // d1 + d2 + d3
};

// Multipliers from metres to "Feet", "Inches", "Meters", "Centimeters", "Milimeters".
inline constexpr std::array<double, 5> kYagiUnits{3.280839895, 39.37007874, 1.0, 100, 1000};

YagiDimensions yagiDimensions(double frequency, double unitMultiplier);

}  // namespace tx
