#include "core/networks/band_response.h"

#include "core/numbers/constants.h"

#include <algorithm>
#include <cmath>

namespace tx {

BandLoad BandLoad::equivalent(std::complex<double> z, double f0) {
    BandLoad load;
    load.r_ = z.real();
    load.series_ = partOfReactance(z.imag(), static_cast<double>(kTwoPi) * f0);
    load.f0_ = f0;
    return load;
}

BandLoad BandLoad::measured(const OnePortSweep& sweep) {
    BandLoad load;
    load.sweep_ = &sweep;
    return load;
}

std::complex<double> BandLoad::impedanceAt(double f) const {
    if (sweep_) return sweep_->impedanceAt(f);
    return r_ + seriesImpedance(series_, static_cast<double>(kTwoPi) * f);
}

std::vector<double> BandLoad::scanFrequencies(double f0) const {
    if (sweep_) return sweep_->frequencies;
    constexpr int kSteps = 1000;
    std::vector<double> scan(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) scan[i] = f0 * std::pow(4.0, static_cast<double>(i) / kSteps) / 2;
    scan.front() = f0 / 2;
    scan.back() = 2 * f0;
    return scan;
}

double reflectionAt(const LSolution& solution, const BandLoad& load, double r0, double f) {
    return reflectionMagnitude(inputImpedance(solution, load.impedanceAt(f), f), r0);
}

std::vector<double> swrAcross(const LSolution& solution, const BandLoad& load, double r0,
                              const std::vector<double>& frequencies) {
    std::vector<double> swr(frequencies.size());
    std::transform(frequencies.begin(), frequencies.end(), swr.begin(),
                   [&](double f) { return swrOfReflection(reflectionAt(solution, load, r0, f)); });
    return swr;
}

SwrBand swrBandwidth(const LSolution& solution, const BandLoad& load, double r0, double f0, double limit,
                     const std::vector<double>& scan) {
    const double rho = (limit - 1) / (limit + 1);
    const auto inside = [&](double f) { return reflectionAt(solution, load, r0, f) <= rho; };
    SwrBand band;
    band.exists = inside(f0);
    if (!band.exists || scan.empty()) return band;
    // Bisects between a frequency inside the band and one outside it.
    const auto edge = [&](double in, double out) {
        for (int i = 0; i < 60 && std::abs(out - in) > 1e-12 * out; ++i) {
            const double mid = (in + out) / 2;
            (inside(mid) ? in : out) = mid;
        }
        return in;
    };
    const auto first = std::upper_bound(scan.begin(), scan.end(), f0);
    band.upper = f0;
    band.upperAtEnd = true;
    for (auto it = first; it != scan.end(); ++it) {
        if (!inside(*it)) {
            band.upper = edge(band.upper, *it);
            band.upperAtEnd = false;
            break;
        }
        band.upper = *it;
    }
    band.lower = f0;
    band.lowerAtEnd = true;
    for (auto it = std::make_reverse_iterator(std::lower_bound(scan.begin(), scan.end(), f0)); it != scan.rend();
         ++it) {
        if (!inside(*it)) {
            band.lower = edge(band.lower, *it);
            band.lowerAtEnd = false;
            break;
        }
        band.lower = *it;
    }
    return band;
}

}  // namespace tx
