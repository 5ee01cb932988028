#pragma once
// The Hentenna: a tall rectangular loop, H high and W wide, fed in the middle of a
// horizontal matching section S above the bottom. Dimensions = constant / f in inches,
// times the unit's multiplier.

namespace tx {

struct HentennaDimensions {
    double length = 0;  // total outside length 2 (H + W)
    double height = 0;  // H
    double width = 0;   // W
    double match = 0;   // S
};

// Multipliers from inches to "Inches", "Feet", "Millimeters", "Meters", in that order.
inline constexpr double kHentennaUnits[] = {1.0, 1.0 / 12, 25.4, 0.0254};

HentennaDimensions hentennaDimensions(double frequency, double unitMultiplier);

}  // namespace tx
