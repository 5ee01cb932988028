// Fuzz target of the Touchstone reader and what the load-matching core does with what it
// reads. The first byte picks a one-port (even) or two-port (odd) file. A file the reader
// refuses is fine when the refusal is a TouchstoneError with a readable message; a sweep it
// returns must ascend, hold finite reflections and interpolate without contradicting itself,
// and the loads in it must give L networks and stubs that hold.
#include "core/networks/band_response.h"
#include "core/networks/complex_load_match.h"
#include "core/networks/stub_match.h"
#include "core/networks/touchstone_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include <cmath>
#include <complex>
#include <stdexcept>
#include <string>

namespace tx::fuzz {
namespace {

bool finite(std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

void expectWellFormedSweep(const OnePortSweep& sweep) {
    expect(!sweep.frequencies.empty() && sweep.frequencies.size() == sweep.reflections.size() &&
               sweep.frequencies.size() <= kTouchstoneMaxPoints,
           "a sweep of " + std::to_string(sweep.frequencies.size()) + " points");
    expect(sweep.referenceResistance > 0 && std::isfinite(sweep.referenceResistance), "a reference of no resistance");
    bool active = false;
    for (std::size_t i = 0; i < sweep.frequencies.size(); ++i) {
        const double f = sweep.frequencies[i];
        expect(f > 0 && std::isfinite(f) && (i == 0 || f > sweep.frequencies[i - 1]), "a frequency out of order");
        expect(finite(sweep.reflections[i]), "a reflection that is not finite");
        expect(sweep.reflectionAt(f) == sweep.reflections[i], "a sweep point does not read back");
        active = active || std::abs(sweep.reflections[i]) > 1 + 1e-9;
        if (i > 0) {
            // Between two points the reflection lies on the line through them, at the weight
            // of the frequency actually halfway (points a few doubles apart round it).
            const double below = sweep.frequencies[i - 1], mid = below + (f - below) / 2,
                         w = (mid - below) / (f - below);
            const std::complex<double> a = sweep.reflections[i - 1], b = sweep.reflections[i];
            const double scale = std::abs(a) + std::abs(b);
            if (mid > below && mid < f && std::isfinite(scale))
                // (Subnormal reflections carry no relative precision: an absolute floor.)
                expect(std::abs(sweep.reflectionAt(mid) - (a + w * (b - a))) <= 1e-9 * scale + 1e-300,
                       "a midpoint off the line");
        }
    }
    expect(active == (sweep.activeLoadLine != 0), "the active-load warning does not match the data");
    for (const double outside : {sweep.frequencies.front() / 2, sweep.frequencies.back() * 2}) {
        if (sweep.covers(outside)) continue;  // a frequency too small or large to halve or double
        try {
            sweep.reflectionAt(outside);
            expect(false, "a frequency outside the sweep was read");
        } catch (const std::out_of_range&) {
        }
    }
}

// The L networks and stubs of a load the sweep holds at f, matched to 50 ohms.
void expectMatches(const OnePortSweep& sweep, double f) {
    const std::complex<double> z = sweep.impedanceAt(f);
    const double r0 = 50;
    // Loads far from R0 meet the limits of double precision: hold those to what they can give.
    const bool moderate = z.real() > 1e-3 * r0 && std::abs(z) < 1e3 * r0;
    std::vector<LSolution> solutions;
    try {
        solutions = lNetworkSolutions(z, f, r0);
    } catch (const std::invalid_argument&) {
        expect(!(z.real() > 0) || !finite(z), "a load of positive resistance was refused");
        return;
    } catch (const std::range_error&) {
        expect(!moderate || f < 1e-200 || f > 1e200, "a moderate load at a moderate frequency was out of range");
        return;
    }
    expect(!solutions.empty() && solutions.size() <= 4, std::to_string(solutions.size()) + " solutions");
    for (const LSolution& s : solutions) {
        for (const ReactivePart& part : {s.series, s.shunt})
            expect(part.kind == PartKind::None || (part.value > 0 && std::isnormal(part.value)),
                   "a part of no positive finite value");
        const std::complex<double> zin = inputImpedance(s, z, f);
        if (moderate) expect(std::abs(zin - r0) <= 1e-6 * r0, "a solution that does not match");
    }
    if (moderate && f >= 1e-200 && f <= 1e200) {
        const BandLoad load = BandLoad::measured(sweep);
        const SwrBand band = swrBandwidth(solutions.front(), load, r0, f, 2, sweep.frequencies);
        expect(band.exists && band.lower <= f && band.upper >= f, "an SWR band that does not hold f");
        for (const StubSolution& stub : shuntStubSolutions(z, f, r0, 0.66))
            expect(stub.distanceWavelengths >= 0 && stub.distanceWavelengths < 0.5 && stub.lengthWavelengths >= 0 &&
                       stub.lengthWavelengths < 0.5,
                   "a stub position or length outside [0, λ/2)");
    }
}

}  // namespace

void touchstoneReader(std::string_view input) {
    const int ports = !input.empty() && (input.front() & 1) ? 2 : 1;
    OnePortSweep sweep;
    try {
        sweep = readTouchstone(textOf(input), ports, ports == 2 ? "fuzz.s2p" : "fuzz.s1p");
    } catch (const TouchstoneError& error) {
        expectReadableMessage(error);
        return;
    }
    expectWellFormedSweep(sweep);
    const double first = sweep.frequencies.front(), last = sweep.frequencies.back();
    expectMatches(sweep, first);
    if (last > first) expectMatches(sweep, first + (last - first) / 3);
}

}  // namespace tx::fuzz
