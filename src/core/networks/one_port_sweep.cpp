#include "core/networks/one_port_sweep.h"

#include "core/numbers/numbers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tx {

bool OnePortSweep::covers(double f) const {
    return !frequencies.empty() && f >= frequencies.front() && f <= frequencies.back();
}

std::complex<double> OnePortSweep::reflectionAt(double f) const {
    if (frequencies.empty()) throw std::out_of_range("No sweep is loaded");
    if (!covers(f))
        throw std::out_of_range("The frequency lies outside the sweep (" + formatGeneral(frequencies.front() / 1e6) +
                                "–" + formatGeneral(frequencies.back() / 1e6) + " MHz)");
    const auto above = std::lower_bound(frequencies.begin(), frequencies.end(), f);
    const std::size_t i = static_cast<std::size_t>(above - frequencies.begin());
    if (*above == f) return reflections[i];
    const double w = (f - frequencies[i - 1]) / (frequencies[i] - frequencies[i - 1]);
    return reflections[i - 1] + w * (reflections[i] - reflections[i - 1]);
}

std::complex<double> OnePortSweep::impedanceAt(double f) const {
    return impedanceOfReflection(reflectionAt(f), referenceResistance);
}

std::complex<double> impedanceOfReflection(std::complex<double> s, double r) {
    if (s == 1.0) return std::numeric_limits<double>::infinity();
    return r * (1.0 + s) / (1.0 - s);
}

}  // namespace tx
