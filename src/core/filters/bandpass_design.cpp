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

BandPassComponents designBandPass(const BandPassCoefficients& g, long double zimp, long double fc, long double bw) {
    const long double ql = fc / bw;
    const long double w0 = kTwoPi * fc;
    const long double wb = kTwoPi * bw;
    BandPassComponents r;
    // Series resonators 1, 3, 5 and shunt resonators 2, 4 of the low-pass prototype
    // transformed to the pass band.
    for (int k : {0, 2, 4}) {
        r.c[k] = 1 / (zimp * w0 * ql * g[k]);
        r.l[k] = zimp * g[k] / wb;
    }
    for (int k : {1, 3}) {
        r.c[k] = g[k] / (zimp * wb);
        r.l[k] = zimp / (w0 * ql * g[k]);
    }
    return r;
}

BandPassComponents designConstantK(long double zimp, long double fc, long double bw) {
    const long double w0 = kTwoPi * fc;
    const long double l = zimp / (kPi * bw);
    const long double cs = 1 / (w0 * w0 * l);
    const long double cp = 1 / (kPi * zimp * bw);
    const long double lp = 1 / (w0 * w0 * cp);
    return {{2 * cs, cp, cs, cp, 2 * cs}, {l / 2, lp, l, lp, l / 2}};
}

long double resonantFrequency(long double inductance, long double capacitance) {
    return 1 / (kTwoPi * std::sqrt(inductance * capacitance));
}

}  // namespace tx
