#include "core/circuits/designed_circuits.h"

#include "core/components/toroid.h"
#include "core/networks/pi_network.h"
#include "core/networks/split_cap_network.h"
#include "core/networks/three_element_network.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace tx {
namespace {

constexpr long double kPico = 1e-12L, kMicro = 1e-6L;
constexpr auto C = ElementKind::Capacitor;
constexpr auto L = ElementKind::Inductor;

// Where a matching network's element sits: between nodes of a two-port network, 0 ground,
// 1 "in" (source R1), 2 "out" (load R2), 3 "mid".
struct Place {
    const char* name;  // "C1", "C2" or "L": which of the design's values
    int a, b;
};

Circuit twoPort(const MatchingNetwork& m, long double r1, long double r2, long double frequencyMHz,
                std::initializer_list<Place> places) {
    Circuit c;
    c.addNode("in");
    c.addNode("out");
    c.source = {1, r1};
    c.load = {2, r2};
    c.frequency = c.passLow = c.passHigh = frequencyMHz * 1000000;
    for (const Place& p : places) {
        if ((p.a == 3 || p.b == 3) && c.nodes.size() == 3) c.addNode("mid");
        const std::string name = p.name;
        if (name == "L")
            c.add(name, L, m.l * kMicro, p.a, p.b);
        else
            c.add(name, C, (name == "C1" ? m.c1 : m.c2) * kPico, p.a, p.b);
    }
    return c;
}

}  // namespace

Circuit lNetworkCircuit(LNetworkTopology topology, double r1, double r2, double frequencyMHz) {
    const LNetworkResult r = computeLNetwork(topology, r1, r2, frequencyMHz);
    MatchingNetwork m;
    m.l = r.l;
    m.c1 = r.c1;
    switch (topology) {
        case LNetworkTopology::LowPass:
            return twoPort(m, r1, r2, frequencyMHz, {{"L", 1, 2}, {"C1", 2, 0}});
        case LNetworkTopology::HighPass:
            return twoPort(m, r1, r2, frequencyMHz, {{"C1", 1, 2}, {"L", 2, 0}});
        case LNetworkTopology::InvertedLowPass:
            break;
    }
    return twoPort(m, r1, r2, frequencyMHz, {{"C1", 1, 0}, {"L", 1, 2}});
}

Circuit piNetworkCircuit(long double r1, long double r2, long double frequencyMHz, long double attenuationDb) {
    return twoPort(computePiNetwork(r1, r2, frequencyMHz, attenuationDb), r1, r2, frequencyMHz,
                   {{"C1", 1, 0}, {"L", 1, 2}, {"C2", 2, 0}});
}

Circuit splitCapCircuit(double r1, double r2, double frequencyMHz, double q) {
    return twoPort(computeSplitCapNetwork(r1, r2, frequencyMHz, q), r1, r2, frequencyMHz,
                   {{"C2", 1, 0}, {"C1", 1, 2}, {"L", 2, 0}});
}

Circuit threeElementCircuit(double r1, double r2, double frequencyMHz, double q) {
    return twoPort(computeThreeElementNetwork(r1, r2, frequencyMHz, q), r1, r2, frequencyMHz,
                   {{"C1", 1, 3}, {"L", 3, 2}, {"C2", 2, 0}});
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
    const LMatch t = lowPass ? lowPassMatch(fMHz, z1, z2, al) : highPassMatch(fMHz, z1, z2, al);
    MatchingNetwork m;
    m.l = t.l;
    m.c1 = t.c;
    Circuit c = lowPass ? twoPort(m, z1, z2, fMHz, {{"L", 1, 2}, {"C1", 2, 0}})
                        : twoPort(m, z1, z2, fMHz, {{"C1", 1, 2}, {"L", 2, 0}});
    for (CircuitElement& e : c.elements)
        if (e.name == "C1") e.name = "C";  // the toroid calculator's names: L and C
    return c;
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

Circuit padCircuit(const Pad& pad) {
    Circuit c;
    const int in = c.addNode("in"), out = c.addNode("out");
    int mid = -1;
    const auto node = [&](PadNode n) {
        switch (n) {
            case PadNode::Input:
                return in;
            case PadNode::Output:
                return out;
            case PadNode::Middle:
                if (mid < 0) mid = c.addNode("mid");
                return mid;
            case PadNode::Ground:
                break;
        }
        return 0;
    };
    for (const PadResistor& r : pad.resistors)
        c.add("R" + std::to_string(r.number), ElementKind::Resistor, r.ohms, node(r.a), node(r.b));
    c.source = {in, pad.z1};
    c.load = {out, pad.z2};
    return c;
}

}  // namespace tx
