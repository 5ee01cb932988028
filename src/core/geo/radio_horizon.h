#pragma once
// Line-of-sight distance and radio horizon (service range) of an antenna above ground.
#include <array>

namespace tx {

// The distance units' names as printed after each result, in the order of the unit list:
// kilometres, nautical and statute miles (their factors: the distance table, units.h).
inline constexpr std::array<const char*, 3> kHorizonDistanceNames{"Kilometers", "Nautical Miles", "Statue Miles"};

struct RadioHorizon {
    long double lineOfSight;  // in the distance unit
    long double serviceRange;
};

// sqrt(h) * 3.57 km to the optical horizon, sqrt(h) * 4.12 km to the radio horizon
// (4/3 earth radius), h in metres; `distanceFactor` the distance unit's count in one kilometre.
RadioHorizon radioHorizon(double heightMetres, double distanceFactor);

}  // namespace tx
