#include "core/filters/standard_values.h"

#include <algorithm>
#include <cmath>

namespace tx {

long double nearestInList(long double v, const std::vector<long double>& values) {
    if (values.empty() || std::isnan(v)) return v;
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        if (values[i] <= v && v < values[i + 1]) {
            const long double below = v - values[i];
            const long double above = values[i + 1] - v;
            return above < below ? values[i + 1] : values[i];
        }
    }
    return v < values.front() ? values.front() : values.back();
}

long double NearestStandardValue(long double capacitance, const std::vector<long double>& values) {
    constexpr long double kPicofaradsPerFarad = 1e12L;
    return nearestInList(capacitance * kPicofaradsPerFarad, values) / kPicofaradsPerFarad;
}

namespace {

// Units per farad of the decade that holds the capacitance; each decade ends at 9.1 units.
// Below 1 pF the picofarad decade holds it too, so it snaps up to 1 pF rather than to the
// millifarads of the catch-all range.
double decadeFactor(double capacitance) {
    if (capacitance > 0 && capacitance <= 9.1e-9) return 1e12;
    if (capacitance >= 1e-9 && capacitance <= 9.1e-6) return 1e9;
    if (capacitance >= 1e-6 && capacitance <= 0.0091) return 1e6;
    return 1e3;
}

}  // namespace

double NearestStandardCapacitor(double capacitance, const std::vector<long double>& values) {
    const double factor = decadeFactor(capacitance);
    const double v = capacitance * factor;
    return static_cast<double>(nearestInList(v, values)) / factor;
}

double StandardCapacitorAtOrBelow(double capacitance, const std::vector<long double>& values) {
    const double factor = decadeFactor(capacitance);
    // A capacitance that is a standard value but for the last bit of its product stays that value.
    const long double v = static_cast<long double>(capacitance) * factor * (1 + 1e-12L);
    if (values.empty() || !(v >= values.front())) return capacitance;  // also a NaN
    return static_cast<double>(*std::prev(std::upper_bound(values.begin(), values.end(), v))) / factor;
}

}  // namespace tx
