#pragma once
// The texts of the active filters' component values in the grid: capacitors in pF up to
// 100 pF, nF up to 100 nF, uF above; resistors in ohms below 1000, kilohms from there.
#include <string>

namespace tx {

std::string activeCapacitanceText(double farads);  // "8.20 nF"
std::string activeResistanceText(double ohms);     // "999.90 Ω", "17.23 KΩ"

}  // namespace tx
