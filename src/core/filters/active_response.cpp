#include "core/filters/active_response.h"

#include "core/numbers/constants.h"

#include <cmath>

namespace tx {
namespace {

// A second-order stage H(s) = (a0 + a1 s + a2 s^2) / (b0 + b1 s + b2 s^2) from its elements.
struct Biquad {
    double a0, a1, a2, b0, b1, b2;

    // |H(j w)|^2, in real arithmetic: the curve evaluates it 30,000 times a click.
    double magnitudeSquared(double w) const {
        const double w2 = w * w;
        const double nr = a0 - a2 * w2, ni = a1 * w, dr = b0 - b2 * w2, di = b1 * w;
        return (nr * nr + ni * ni) / (dr * dr + di * di);
    }
};

Biquad stage(const FilterCircuit& circuit, ActiveFilterType type, char n) {
    const auto v = [&](char kind, char position) {
        return static_cast<double>(circuit.value(std::string{kind, n, position}));
    };
    const double c1 = v('C', '1'), c2 = v('C', '2'), r1 = v('R', '1'), r2 = v('R', '2');
    switch (type) {
        case ActiveFilterType::LowPass:  // 1 / (1 + s C2 (R1 + R2) + s^2 R1 R2 C1 C2)
            return {1, 0, 0, 1, c2 * (r1 + r2), r1 * r2 * c1 * c2};
        case ActiveFilterType::HighPass:  // s^2 T / (1 + s R1 (C1 + C2) + s^2 T), T = R1 R2 C1 C2
            return {0, 0, r1 * r2 * c1 * c2, 1, r1 * (c1 + c2), r1 * r2 * c1 * c2};
        case ActiveFilterType::BandPass: {  // -s C2 R3 / R1 / (1/R1 + 1/R2 + s (C1 + C2) + s^2 C1 C2 R3)
            const double r3 = v('R', '3');
            return {0, c2 * r3 / r1, 0, 1 / r1 + 1 / r2, c1 + c2, c1 * c2 * r3};
        }
    }
    return {};
}

double gainDb(const Biquad& s1, const Biquad& s2, double f) {
    const double w = static_cast<double>(kTwoPi) * f;
    return 10 * std::log10(s1.magnitudeSquared(w) * s2.magnitudeSquared(w));
}

}  // namespace

double activeGainDb(const FilterCircuit& circuit, ActiveFilterType type, double f) {
    return gainDb(stage(circuit, type, '1'), stage(circuit, type, '2'), f);
}

TFilter activeResponse(const FilterCircuit& circuit, ActiveFilterType type) {
    const bool lowPass = type == ActiveFilterType::LowPass;
    TFilter curve;
    curve.Description = circuit.description;
    curve.xmax = lowPass ? 300000 : 10000;
    curve.ymin = -100;
    const int first = lowPass ? 0 : 1, step = 10, end = lowPass ? 300000 : 100000;
    const Biquad s1 = stage(circuit, type, '1'), s2 = stage(circuit, type, '2');
    curve.points.reserve(static_cast<size_t>((end - first + step - 1) / step));
    for (int f = first; f < end; f += step) curve.points.push_back({double(f), gainDb(s1, s2, f)});
    return curve;
}

}  // namespace tx
