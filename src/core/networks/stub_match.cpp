#include "core/networks/stub_match.h"

#include "core/networks/complex_load_match.h"
#include "core/numbers/constants.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace tx {
namespace {

constexpr double kSpeedOfLight = 299792458.0;
const double kTwoPiD = static_cast<double>(kTwoPi);

// An angle of line as a fraction of a wavelength in [0, 0.5): λ/2 added to a negative one,
// except one so small that the sum rounds to λ/2 (that is no length at all), and -0 made +0.
double halfWaveTurn(double radians) {
    const double w = radians / kTwoPiD;
    if (!(w < 0)) return w + 0.0;
    return w + 0.5 < 0.5 ? w + 0.5 : 0.0;
}

}  // namespace

double lineWavelength(double f, double velocityFactor) { return velocityFactor * kSpeedOfLight / f; }

std::complex<double> lineInputImpedance(std::complex<double> load, double z0, double distanceWavelengths) {
    if (distanceWavelengths == 0.25) return z0 * z0 / load;
    const std::complex<double> jt(0, std::tan(kTwoPiD * distanceWavelengths));
    return z0 * (load + z0 * jt) / (z0 + load * jt);
}

// Pozar, Microwave Engineering §5.2: the distances where the line's input conductance is
// 1/Z0 solve (r - 1)t² - 2x·t + r(1 - r) - x² = 0 with t = tan βd and z = r + jx = ZL/Z0. The roots are
// taken as q/a and c/q, which stays accurate near RL = Z0 and gives the λ/4 root there.
std::vector<StubSolution> shuntStubSolutions(std::complex<double> load, double f, double z0, double velocityFactor) {
    checkMatchInputs(load, f, z0);
    if (!(velocityFactor > 0 && velocityFactor <= 1))
        throw std::invalid_argument("The velocity factor must lie above 0 and at most 1");
    // Normalised to Z0, which keeps the cubes below within range.
    const double r = load.real() / z0, x = load.imag() / z0;
    if (r == 1 && x == 0) return {};

    const double a = r - 1;
    const double c = r * (1 - r) - x * x;
    const double q = x + std::copysign(std::sqrt(r * ((1 - r) * (1 - r) + x * x)), x);
    double distances[] = {a == 0 ? 0.25 : halfWaveTurn(std::atan(q / a)), halfWaveTurn(std::atan(c / q))};
    if (distances[1] < distances[0]) std::swap(distances[0], distances[1]);

    const double wavelength = lineWavelength(f, velocityFactor);
    std::vector<StubSolution> stubs;
    for (const double d : distances) {
        const double bz0 = (1.0 / lineInputImpedance(load, z0, d)).imag() * z0;
        for (const StubEnd end : {StubEnd::Open, StubEnd::Shorted}) {
            const double length = halfWaveTurn(end == StubEnd::Open ? -std::atan(bz0) : std::atan(1 / bz0));
            stubs.push_back({end, d, length, d * wavelength, length * wavelength});
        }
    }
    return stubs;
}

}  // namespace tx
