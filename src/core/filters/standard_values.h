#pragma once
// Snapping a computed capacitance to a value that can be bought. The list holds ascending
// standard values in picofarads (scv.csv: E24 over 1.0 ... 9100).
#include <vector>

namespace tx {

// The interval rule: for the first neighbours s[i] <= v < s[i+1], the nearer of the two,
// the lower one on a tie. Outside the list (below the first entry, at or above the last,
// or a list of one entry) the nearest end of the list; an empty list or a NaN returns v.
long double nearestInList(long double v, const std::vector<long double>& values);

// The passive filters: the list read as picofarads. Capacitance in farads.
long double NearestStandardValue(long double capacitance, const std::vector<long double>& values);

// The active filters: the list read as the mantissas of one decade in pF, nF, uF or mF,
// the unit chosen from the capacitance (farads); a capacitance between 0 and 1 pF reads in
// picofarads and snaps to the list's first value. Computed in double precision.
double NearestStandardCapacitor(double capacitance, const std::vector<long double>& values);

// The largest standard value at or below the capacitance (farads), the list read as for
// NearestStandardCapacitor. A capacitance below the list's first value (under 1 pF) stays as it is.
double StandardCapacitorAtOrBelow(double capacitance, const std::vector<long double>& values);

}  // namespace tx
