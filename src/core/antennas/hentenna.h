#pragma once
// The Hentenna: a tall rectangular loop, H high and W wide, fed in the middle of a
// horizontal matching section S above the bottom. Dimensions = constant / f in inches,
// times the chosen unit's count in one inch.

namespace tx {

struct HentennaDimensions {
    double length = 0;  // total outside length 2 (H + W)
    double height = 0;  // H
    double width = 0;   // W
    double match = 0;   // S
};

// `frequency` in MHz; `unitsPerInch` 1 for inches, 25.4 for millimetres: the dimensions come
// out in that unit.
HentennaDimensions hentennaDimensions(double frequency, double unitsPerInch);

}  // namespace tx
