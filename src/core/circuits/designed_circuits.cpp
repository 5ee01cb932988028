#include "core/circuits/designed_circuits.h"

#include "core/components/toroid.h"
#include "core/networks/pi_network.h"
#include "core/networks/split_cap_network.h"
#include "core/networks/three_element_network.h"

#include <cmath>

namespace tx {
namespace {

constexpr long double kPico = 1e-12L, kMicro = 1e-6L;
constexpr auto C = ElementKind::Capacitor;
constexpr auto L = ElementKind::Inductor;

// A two-port network with nodes "in" (source R1) and "out" (load R2), matched at f.
struct TwoPort {
    Circuit c;
    int in, out;
    TwoPort(long double r1, long double r2, long double frequencyMHz) {
        in = c.addNode("in");
        out = c.addNode("out");
        c.source = {in, r1};
        c.load = {out, r2};
        c.frequency = c.passLow = c.passHigh = frequencyMHz * 1000000;
    }
};

}  // namespace

Circuit lNetworkCircuit(LNetworkTopology topology, double r1, double r2, double frequencyMHz) {
    const LNetworkResult r = computeLNetwork(topology, r1, r2, frequencyMHz);
    TwoPort n(r1, r2, frequencyMHz);
    const long double l = r.l * kMicro, c1 = r.c1 * kPico;
    switch (topology) {
        case LNetworkTopology::LowPass:
            n.c.add("L", L, l, n.in, n.out);
            n.c.add("C1", C, c1, n.out, 0);
            break;
        case LNetworkTopology::HighPass:
            n.c.add("C1", C, c1, n.in, n.out);
            n.c.add("L", L, l, n.out, 0);
            break;
        case LNetworkTopology::InvertedLowPass:
            n.c.add("C1", C, c1, n.in, 0);
            n.c.add("L", L, l, n.in, n.out);
            break;
    }
    return n.c;
}

Circuit piNetworkCircuit(long double r1, long double r2, long double frequencyMHz, long double attenuationDb) {
    const MatchingNetwork m = computePiNetwork(r1, r2, frequencyMHz, attenuationDb);
    TwoPort n(r1, r2, frequencyMHz);
    n.c.add("C1", C, m.c1 * kPico, n.in, 0);
    n.c.add("L", L, m.l * kMicro, n.in, n.out);
    n.c.add("C2", C, m.c2 * kPico, n.out, 0);
    return n.c;
}

Circuit splitCapCircuit(double r1, double r2, double frequencyMHz, double q) {
    const MatchingNetwork m = computeSplitCapNetwork(r1, r2, frequencyMHz, q);
    TwoPort n(r1, r2, frequencyMHz);
    n.c.add("C2", C, m.c2 * kPico, n.in, 0);
    n.c.add("C1", C, m.c1 * kPico, n.in, n.out);
    n.c.add("L", L, m.l * kMicro, n.out, 0);
    return n.c;
}

Circuit threeElementCircuit(double r1, double r2, double frequencyMHz, double q) {
    const MatchingNetwork m = computeThreeElementNetwork(r1, r2, frequencyMHz, q);
    TwoPort n(r1, r2, frequencyMHz);
    const int middle = n.c.addNode("mid");
    n.c.add("C1", C, m.c1 * kPico, n.in, middle);
    n.c.add("L", L, m.l * kMicro, middle, n.out);
    n.c.add("C2", C, m.c2 * kPico, n.out, 0);
    return n.c;
}

Circuit tunedCircuit(double inductanceUh, double capacitancePf, double ohms) {
    Circuit c;
    const int tank = c.addNode("tank");
    const long double l = inductanceUh * kMicro, cap = capacitancePf * kPico;
    c.add("L", L, l, tank, 0);
    c.add("C", C, cap, tank, 0);
    c.source = c.load = {tank, ohms};
    c.frequency = c.passLow = c.passHigh = 1 / (6.283185307179586477L * std::sqrt(l * cap));
    return c;
}

Circuit toroidMatchCircuit(bool lowPass, long double fMHz, long double z1, long double z2, long double al) {
    const LMatch m = lowPass ? lowPassMatch(fMHz, z1, z2, al) : highPassMatch(fMHz, z1, z2, al);
    TwoPort n(z1, z2, fMHz);
    n.c.add(lowPass ? "L" : "C", lowPass ? L : C, lowPass ? m.l * kMicro : m.c * kPico, n.in, n.out);
    n.c.add(lowPass ? "C" : "L", lowPass ? C : L, lowPass ? m.c * kPico : m.l * kMicro, n.out, 0);
    return n.c;
}

Circuit filterCircuit(const FilterCircuit& filter) {
    Circuit c = circuitFromLadder(filter);
    const PassBand band = passBand(filter);
    c.passLow = band.low;
    c.passHigh = band.high;
    return c;
}

Circuit classEOutputCircuit(const ClassEDesign& design, double frequencyMHz) {
    Circuit c;
    const int drain = c.addNode("d"), m = c.addNode("m"), p = c.addNode("p"), out = c.addNode("out");
    c.add("C2", C, design.c2, drain, m);
    c.add("L2", L, design.l2, m, p);
    c.add("C3", C, design.c3, p, 0);
    c.add("L3", L, design.l3, p, out);
    c.add("C4", C, design.c4, p, out);
    c.add("C5", C, design.c5, out, 0);
    c.source = {drain, design.loadResistance};
    c.load = {out, 50};
    c.frequency = c.passLow = c.passHigh = frequencyMHz * 1000000;
    return c;
}

}  // namespace tx
