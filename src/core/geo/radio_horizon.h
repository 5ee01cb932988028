#pragma once
// Line-of-sight distance and radio horizon (service range) of an antenna above ground.
#include <array>

namespace tx {

struct DistanceUnit {
    double factor;     // multiplier from kilometres
    const char* name;  // printed after each result
};

// The distance units in the order of the unit list: kilometres, nautical and statute miles.
inline constexpr std::array<DistanceUnit, 3> kHorizonDistanceUnits{{
    {1.0, "Kilometers"},
    {0.539956803, "Nautical Miles"},
    {0.621371192, "Statue Miles"},
}};

// Metres per height unit in the order of the unit list: metre, foot.
inline constexpr std::array<double, 2> kHorizonHeightFactors{1.0, 0.3048};

struct RadioHorizon {
    long double lineOfSight;  // in the distance unit
    long double serviceRange;
};

// sqrt(h) * 3.57 km to the optical horizon, sqrt(h) * 4.12 km to the radio horizon
// (4/3 earth radius), h in metres.
RadioHorizon radioHorizon(double heightMetres, double distanceFactor);

}  // namespace tx
