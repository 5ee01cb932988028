#include "core/circuits/attenuator_pad.h"

#include "core/numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tx {
namespace {

// Within this many dB of the minimum loss a Pi or Tee is the L pad: the arm that goes open or
// shorted there is left out rather than given as a resistance of 1e15 ohms or of 1e-15.
constexpr double kAtMinimumDb = 1e-9;

void requireAbove0(double value, PadInput input, const char* what) {
    if (!(value > 0) || !std::isfinite(value))
        throw PadInputError(input, std::string("The ") + what + " must be a finite number greater than 0");
}

void requireImpedances(double z1, double z2) {
    requireAbove0(z1, PadInput::InputImpedance, "input impedance");
    requireAbove0(z2, PadInput::OutputImpedance, "output impedance");
}

// The voltage ratio K = 10^(A/20) with K - 1 and K^2 - 1 free of cancellation at small A.
struct Ratio {
    double k, km1, lm1;
};

Ratio ratioOf(double db) {
    const double km1 = std::expm1(db * std::log(10.0) / 20);
    const Ratio r{1 + km1, km1, km1 * (km1 + 2)};
    if (!std::isfinite(r.lm1)) throw PadInputError(PadInput::Attenuation, "The attenuation is too large for a pad");
    return r;
}

// (K sqrt(a) - sqrt(b))^2 + (a - b): the numerator of the Tee's arm on the a side and of the
// Pi's shunt conductance on the b side, in a form exact for a = b (then (K - 1)^2 a).
double armNumerator(const Ratio& r, double a, double b) {
    const double d = r.km1 * std::sqrt(a) + (a - b) / (std::sqrt(a) + std::sqrt(b));
    return d * d + (a - b);
}

Pad minimumLossPad(PadType type, double z1, double z2) {
    const double high = std::max(z1, z2), low = std::min(z1, z2);
    const double series = std::sqrt(high * (high - low)), shunt = low * std::sqrt(high / (high - low));
    const bool inputHigh = z1 > z2;
    Pad pad{type, z1, z2, {}};
    if (type == PadType::Tee) {
        // The Tee's low-side series arm is shorted: its middle is the low-side port.
        if (inputHigh)
            pad.resistors = {{1, series, PadNode::Input, PadNode::Output},
                             {2, shunt, PadNode::Output, PadNode::Ground}};
        else
            pad.resistors = {{2, shunt, PadNode::Input, PadNode::Ground}, {3, series, PadNode::Input, PadNode::Output}};
    } else if (inputHigh) {
        // The Pi's high-side shunt is open; the L pad is named the same way.
        pad.resistors = {{2, series, PadNode::Input, PadNode::Output}, {3, shunt, PadNode::Output, PadNode::Ground}};
    } else {
        pad.resistors = {{1, shunt, PadNode::Input, PadNode::Ground}, {2, series, PadNode::Input, PadNode::Output}};
    }
    return pad;
}

Pad piPad(const Ratio& r, double z1, double z2) {
    const double scale = r.lm1 * z1 * z2;
    return {PadType::Pi,
            z1,
            z2,
            {{1, scale / armNumerator(r, z2, z1), PadNode::Input, PadNode::Ground},
             {2, r.lm1 / (2 * r.k) * std::sqrt(z1 * z2), PadNode::Input, PadNode::Output},
             {3, scale / armNumerator(r, z1, z2), PadNode::Output, PadNode::Ground}}};
}

Pad teePad(const Ratio& r, double z1, double z2) {
    return {PadType::Tee,
            z1,
            z2,
            {{1, armNumerator(r, z1, z2) / r.lm1, PadNode::Input, PadNode::Middle},
             {2, 2 * r.k * std::sqrt(z1 * z2) / r.lm1, PadNode::Middle, PadNode::Ground},
             {3, armNumerator(r, z2, z1) / r.lm1, PadNode::Middle, PadNode::Output}}};
}

// Equal arms Z0 from each port to the middle, the bridge Z0 (K - 1) across them and the shunt
// Z0 / (K - 1) from the middle to ground: a balanced bridge, so R3 carries no current.
Pad bridgedTeePad(const Ratio& r, double z0) {
    return {PadType::BridgedTee,
            z0,
            z0,
            {{1, z0, PadNode::Input, PadNode::Middle},
             {2, z0 * r.km1, PadNode::Input, PadNode::Output},
             {3, z0, PadNode::Middle, PadNode::Output},
             {4, z0 / r.km1, PadNode::Middle, PadNode::Ground}}};
}

Pad designed(PadType type, double attenuationDb, double z1, double z2) {
    requireImpedances(z1, z2);
    if (type == PadType::MinimumLossL) {
        if (z1 == z2) throw PadInputError(PadInput::OutputImpedance, "A minimum loss L pad joins unequal impedances");
        return minimumLossPad(type, z1, z2);
    }
    requireAbove0(attenuationDb, PadInput::Attenuation, "attenuation");
    const Ratio r = ratioOf(attenuationDb);
    if (type == PadType::BridgedTee) {
        if (z1 != z2) throw PadInputError(PadInput::OutputImpedance, "A bridged Tee pad joins equal impedances");
        return bridgedTeePad(r, z1);
    }
    if (z1 != z2) {
        const double least = minimumLossDb(z1, z2);
        if (attenuationDb < least - kAtMinimumDb)
            // Rounded up, so that the figure shown is itself enough.
            throw PadInputError(PadInput::Attenuation, "The attenuation must be at least " +
                                                           formatFloat("%.2f", std::ceil(least * 100 - 1e-6) / 100) +
                                                           " dB to join these impedances");
        if (attenuationDb <= least + kAtMinimumDb) return minimumLossPad(type, z1, z2);
    }
    return type == PadType::Pi ? piPad(r, z1, z2) : teePad(r, z1, z2);
}

}  // namespace

const PadResistor* Pad::resistor(int number) const {
    for (const PadResistor& r : resistors)
        if (r.number == number) return &r;
    return nullptr;
}

double minimumLossDb(double z1, double z2) {
    requireImpedances(z1, z2);
    const double r = std::max(z1, z2) / std::min(z1, z2);
    return 20 * std::log10(std::sqrt(r) + std::sqrt(r - 1));
}

Pad designPad(PadType type, double attenuationDb, double z1, double z2) {
    Pad pad = designed(type, attenuationDb, z1, z2);
    // Impedances near the ends of the doubles can still overflow a product on the way.
    for (const PadResistor& r : pad.resistors)
        if (!std::isnormal(r.ohms) || r.ohms < 0)
            throw PadInputError(PadInput::Attenuation, "A resistance of this pad is beyond the range of numbers");
    return pad;
}

Pad snapPad(const Pad& pad, ESeries series) {
    Pad snapped = pad;
    for (PadResistor& r : snapped.resistors) r.ohms = nearestESeriesValue(r.ohms, series);
    return snapped;
}

}  // namespace tx
