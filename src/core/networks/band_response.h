#pragma once
// A matching network across a band: its part reactances scale with frequency, and the load is
// either measured (a sweep) or a single R + jX taken as its series R-L or R-C equivalent at
// the design frequency. SI units, double precision.
#include "core/networks/complex_load_match.h"
#include "core/networks/one_port_sweep.h"

#include <complex>
#include <vector>

namespace tx {

class BandLoad {
public:
    // R + jX at f0 as R in series with the inductor (X > 0) or capacitor (X < 0) of that
    // reactance at f0: R stays, X grows or falls with frequency.
    static BandLoad equivalent(std::complex<double> z, double f0);
    // A measured load; the sweep must outlive the BandLoad.
    static BandLoad measured(const OnePortSweep& sweep);

    bool isMeasured() const { return sweep_ != nullptr; }
    // Throws std::out_of_range outside a measured sweep.
    std::complex<double> impedanceAt(double f) const;
    // The frequencies a band is scanned at around f0: the sweep's own points, or for the
    // equivalent 1,001 points spaced by equal ratios from f0/2 to 2·f0.
    std::vector<double> scanFrequencies(double f0) const;

private:
    const OnePortSweep* sweep_ = nullptr;
    double r_ = 0;
    ReactivePart series_;
    double f0_ = 0;
};

// |Gamma| of the solution against r0 with the load at frequency f.
double reflectionAt(const LSolution& solution, const BandLoad& load, double r0, double f);

// The SWR at each frequency.
std::vector<double> swrAcross(const LSolution& solution, const BandLoad& load, double r0,
                              const std::vector<double>& frequencies);

// The contiguous band around f0 where the SWR stays at or below a limit.
struct SwrBand {
    bool exists = false;  // the SWR at f0 is within the limit
    double lower = 0, upper = 0;
    bool lowerAtEnd = false, upperAtEnd = false;  // the band reaches the end of the scan
};

// Scans outward from f0 over `scan` (ascending, f0 inside it) and bisects the step where the
// SWR first exceeds `limit` on each side.
SwrBand swrBandwidth(const LSolution& solution, const BandLoad& load, double r0, double f0, double limit,
                     const std::vector<double>& scan);

}  // namespace tx
