#include "core/filters/bandpass_design.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {

BandPassCoefficients bandPassFamilyCoefficients(BandPassFamily family) {
    if (family == BandPassFamily::Bessel) return {2.258L, 1.111L, 0.804L, 0.5072L, 0.1743L};
    return {0.618L, 1.618L, 2.0L, 1.618L, 0.618L};
}

BandPassCoefficients bandPassChebyshevCoefficients(int rippleIndex) {
    static constexpr BandPassCoefficients kRows[] = {
        {0.7563L, 1.305L, 1.577L, 1.305L, 0.7563L},  // 0.01 dB ripple
        {0.9747L, 1.372L, 1.805L, 1.372L, 0.9747L},  // 0.044 dB
        {1.339L, 1.337L, 2.166L, 1.337L, 1.339L},    // 0.2 dB
    };
    return kRows[rippleIndex];
}

namespace {

// The ladder with resonator k's capacitor and inductor (k = 0 ... 4).
FilterCircuit bandPassWith(long double zimp, long double fc, long double bw, const std::array<long double, 5>& c,
                           const std::array<long double, 5>& l) {
    FilterCircuit circuit = bandPassLadder(zimp);
    circuit.frequency = fc;
    circuit.bandwidth = bw;
    for (size_t k = 0; k < 5; ++k) {
        circuit.elements[2 * k].value = c[k];
        circuit.elements[2 * k + 1].value = l[k];
    }
    return circuit;
}

}  // namespace

FilterCircuit designBandPass(const BandPassCoefficients& g, long double zimp, long double fc, long double bw) {
    const long double ql = fc / bw;
    const long double w0 = kTwoPi * fc;
    const long double wb = kTwoPi * bw;
    std::array<long double, 5> c{}, l{};
    // Series resonators 1, 3, 5 and shunt resonators 2, 4 of the low-pass prototype
    // transformed to the pass band.
    for (int k : {0, 2, 4}) {
        c[k] = 1 / (zimp * w0 * ql * g[k]);
        l[k] = zimp * g[k] / wb;
    }
    for (int k : {1, 3}) {
        c[k] = g[k] / (zimp * wb);
        l[k] = zimp / (w0 * ql * g[k]);
    }
    return bandPassWith(zimp, fc, bw, c, l);
}

FilterCircuit designConstantK(long double zimp, long double fc, long double bw) {
    const long double w0 = kTwoPi * fc;
    const long double l = zimp / (kPi * bw);
    const long double cs = 1 / (w0 * w0 * l);
    const long double cp = 1 / (kPi * zimp * bw);
    const long double lp = 1 / (w0 * w0 * cp);
    return bandPassWith(zimp, fc, bw, {2 * cs, cp, cs, cp, 2 * cs}, {l / 2, lp, l, lp, l / 2});
}

long double resonantFrequency(long double inductance, long double capacitance) {
    return 1 / (kTwoPi * std::sqrt(inductance * capacitance));
}

}  // namespace tx
