#pragma once
// A fixed four-element wide-band Yagi (reflector, driven element, two directors, element
// diameter about 12.5 mm) scaled to a frequency: each dimension in metres is its constant
// divided by the frequency in MHz, then converted to the chosen unit.
namespace tx {

struct YagiDimensions {
    double reflector = 0, driven = 0, director1 = 0, director2 = 0;
    double d1 = 0, d2 = 0, d3 = 0;  // reflector-driven, driven-director 1, director 1-director 2
    double boom = 0;                // d1 + d2 + d3
};

// `frequency` in MHz; `unitsPerMetre` the chosen unit's count in one metre (3.2808... for feet):
// every dimension comes out in that unit.
YagiDimensions yagiDimensions(double frequency, double unitsPerMetre);

}  // namespace tx
