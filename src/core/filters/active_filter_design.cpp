#include "core/filters/active_filter_design.h"

#include "core/filters/standard_values.h"
#include "core/numbers/constants.h"

#include <cmath>

namespace tx {

const std::array<std::string, kActiveTopologyCount>& activeTopologyNames() {
    static const std::array<std::string, kActiveTopologyCount> kNames = {
        "Bessel", "Butterwroth", "Chebyshev 0.5 dB", "Chebyshev 1.0 dB", "Chebyshev 2.0 dB", "Chebyshev 3.0 0dB"};
    return kNames;
}

StageCoefficients stageCoefficients(ActiveTopology topology) {
    static constexpr StageCoefficients kRows[kActiveTopologyCount] = {
        {1.3397, 0.4889, 0.7743, 0.3890}, {1.8478, 1, 0.7654, 1},           {2.6282, 3.4342, 0.3648, 1.1509},
        {2.5904, 4.1303, 0.3039, 1.1698}, {2.4025, 4.9862, 0.2374, 1.1896}, {2.1853, 5.5341, 0.1964, 1.2010}};
    return kRows[static_cast<int>(topology)];
}

FilterCircuit activeStages() {
    FilterCircuit c;
    c.topology = FilterTopology::ActiveStages;
    for (const char* name : {"C11", "C12", "R11", "R12", "R13", "C21", "C22", "R21", "R22", "R23"})
        c.elements.push_back({name, name[0] == 'C' ? ElementKind::Capacitor : ElementKind::Resistor, 0});
    return c;
}

namespace {

void set(FilterCircuit& circuit, const char* name, double value) {
    for (FilterElement& e : circuit.elements)
        if (e.name == name) e.value = value;
}

// A unity-gain Sallen-Key low-pass stage, R1 and R2 in series into the + input, Cf from their
// junction to the output, Cg from + to ground: 1 / (1 + s Cg (R1 + R2) + s^2 R1 R2 Cf Cg). With
// Q = sqrt(b) / a and w0 = 2 pi fc / sqrt(b), R1,2 = (1 +- sqrt(1 - 4 Q^2 Cg / Cf)) / (2 Q w0 Cg),
// real for Cg / Cf <= a^2 / (4b): so Cg is snapped down, and the resistors follow it.
struct LowPassStage {
    double cGround, rIn, rOut;
};

LowPassStage lowPassStage(double cFeedback, double fc, double a, double b, const std::vector<long double>& values) {
    LowPassStage s{};
    s.cGround = StandardCapacitorAtOrBelow(cFeedback * a * a / (4 * b), values);
    const double q = std::sqrt(b) / a, w0 = static_cast<double>(kTwoPi) * fc / std::sqrt(b);
    const double d = 1 - 4 * q * q * s.cGround / cFeedback;  // >= 0 but for rounding at equality
    const double root = d < 0 ? 0 : std::sqrt(d), scale = 2 * q * w0 * s.cGround;
    s.rIn = (1 + root) / scale;
    s.rOut = (1 - root) / scale;
    return s;
}

}  // namespace

void designActiveLowPass(FilterCircuit& circuit, double capacitance, double fc, StageCoefficients k,
                         const std::vector<long double>& standardValues) {
    const double c11 = NearestStandardCapacitor(capacitance, standardValues);
    const double c21 = c11;
    const LowPassStage s1 = lowPassStage(c11, fc, k.a1, k.b1, standardValues);
    const LowPassStage s2 = lowPassStage(c21, fc, k.a2, k.b2, standardValues);
    set(circuit, "C11", c11);
    set(circuit, "C21", c21);
    set(circuit, "C12", s1.cGround);
    set(circuit, "C22", s2.cGround);
    set(circuit, "R11", s1.rIn);
    set(circuit, "R21", s2.rIn);
    set(circuit, "R12", s1.rOut);
    set(circuit, "R22", s2.rOut);
    circuit.frequency = fc;
    circuit.description = "4th Order Sallen-Key Low Pass Filter";
}

void designActiveHighPass(FilterCircuit& circuit, double capacitance, double fc, StageCoefficients k,
                          const std::vector<long double>& standardValues) {
    const double c = NearestStandardCapacitor(capacitance, standardValues);
    for (const char* name : {"C12", "C22", "C11", "C21"}) set(circuit, name, c);
    // Equal capacitors, R1 from their junction to the output, R2 from + to ground:
    // s^2 C^2 R1 R2 / (1 + 2 s C R1 + s^2 C^2 R1 R2), the low-pass polynomial with p -> 1/p.
    const double w = static_cast<double>(kTwoPi) * fc * c;
    set(circuit, "R11", k.a1 / (2 * k.b1 * w));
    set(circuit, "R12", 2 / (k.a1 * w));
    set(circuit, "R21", k.a2 / (2 * k.b2 * w));
    set(circuit, "R22", 2 / (k.a2 * w));
    circuit.frequency = fc;
    circuit.description = "4th Order Sallen-Key High Pass Filter";
}

std::optional<BandPassStagger> bandPassStagger(ActiveTopology topology, double fc, double bandwidth) {
    // The second-order prototypes s^2 + a s + b whose band-pass transform the two stages share.
    double a = 0, b = 0;
    if (topology == ActiveTopology::Bessel) {
        a = 1.3617;
        b = 0.618;
    } else if (topology == ActiveTopology::Butterworth) {
        a = 1.4142;
        b = 1.0;
    } else {
        return std::nullopt;
    }
    BandPassStagger s;
    s.q = fc / bandwidth;
    // Two stages at fc / alpha and fc alpha make the prototype's band pass when
    // alpha^2 + (alpha a / (b Q (1 + alpha^2)))^2 + 1/alpha^2 - 2 - 1/(b Q^2) = 0. With
    // u = alpha + 1/alpha this is u^4 - (4 + 1/(b Q^2)) u^2 + a^2/(b Q)^2 = 0, whose larger
    // root (u >= 2) gives alpha > 1: 1.4426 (Butterworth) and 1.438 (Bessel) at Q = 1, 1.036 and
    // 1.0324 at Q = 10, 1.0035 and 1.0032 at Q = 100, approaching 1 as 1/Q.
    // u^2 - 4 is formed without subtracting nearly equal numbers, so alpha stays accurate
    // for a narrow band.
    const double k = 1 / (b * s.q * s.q), n = a * a / (b * s.q * b * s.q);
    const double root = std::sqrt((4 + k) * (4 + k) - 4 * n);
    const double uSquaredLess4 = (k + (k * (8 + k) - 4 * n) / (root + 4)) / 2;
    s.alpha = (std::sqrt(4 + uSquaredLess4) + std::sqrt(uSquaredLess4)) / 2;
    // Each stage's quality and its gain at its own centre for a mid-band gain of 1 (T. Kugelstadt,
    // "Active filter design techniques", Op Amps For Everyone, Texas Instruments 2002).
    s.qi = s.q * (1 + s.alpha * s.alpha) * b / (s.alpha * a);
    s.ai = std::sqrt(1 / b) * s.qi / s.q;
    return s;
}

BandPassOutcome designActiveBandPass(FilterCircuit& circuit, double capacitance, double fc, double bandwidth,
                                     std::optional<ActiveTopology> topology,
                                     const std::vector<long double>& standardValues) {
    if (!topology) return BandPassOutcome::NoPrototype;
    const std::optional<BandPassStagger> s = bandPassStagger(*topology, fc, bandwidth);
    if (!s) return BandPassOutcome::NoPrototype;
    if (2 * s->qi * s->qi <= s->ai) return BandPassOutcome::TooWide;
    const double fm1 = fc / s->alpha, fm2 = fc * s->alpha;
    const double c = NearestStandardCapacitor(capacitance, standardValues);
    for (const char* name : {"C11", "C12", "C21", "C22"}) set(circuit, name, c);
    // Multiple-feedback stage (inverting gain Ai at its centre): feedback R3 = Qi / (pi fm C),
    // input R1 = R3 / (2 Ai), to ground R2 = Ai R1 / (2 Qi^2 - Ai).
    const double pi = static_cast<double>(kPi);
    const double r13 = s->qi / (pi * fm1 * c), r23 = s->qi / (pi * fm2 * c);
    const double r11 = r13 / (2 * s->ai), r21 = r23 / (2 * s->ai);
    set(circuit, "R13", r13);
    set(circuit, "R11", r11);
    set(circuit, "R12", s->ai * r11 / (2 * s->qi * s->qi - s->ai));
    set(circuit, "R23", r23);
    set(circuit, "R21", r21);
    set(circuit, "R22", s->ai * r21 / (2 * s->qi * s->qi - s->ai));
    circuit.frequency = fc;
    circuit.bandwidth = bandwidth;
    circuit.description = "4th Order Sallen-Key Band Pass Filter";
    return BandPassOutcome::Designed;
}

}  // namespace tx
