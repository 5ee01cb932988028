#pragma once
// Runs NEC-2 decks through nec2c, the independent reference the tests check antenna designs
// against, and reads the feed impedance and the far-field gains.
#include <complex>
#include <optional>
#include <string>
#include <vector>

namespace tx::test {

struct NecFeedPoint {
    double frequency = 0;  // MHz
    std::complex<double> impedance;
};

struct NecRun {
    std::vector<NecFeedPoint> feed;  // one per frequency, in order
    std::vector<double> gains;       // total power gain (dBi) of each pattern point, in order
};

// Runs the deck; nothing when nec2c is not installed or the run fails.
std::optional<NecRun> runNec2c(const std::string& name, const std::string& deck);

// SWR of the impedance against a real reference.
double swr(std::complex<double> impedance, double reference = 50);

}  // namespace tx::test
