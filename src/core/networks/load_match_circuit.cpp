#include "core/networks/load_match_circuit.h"

#include "core/numbers/constants.h"

namespace tx {
namespace {

ElementKind kindOf(const ReactivePart& part) {
    return part.kind == PartKind::Capacitor ? ElementKind::Capacitor : ElementKind::Inductor;
}

std::string nameOf(const ReactivePart& part, const char* suffix) {
    return std::string(part.kind == PartKind::Capacitor ? "C" : "L") + suffix;
}

}  // namespace

Circuit loadMatchCircuit(const LSolution& solution, std::complex<double> load, double f, double r0) {
    Circuit c;
    const int in = c.addNode("in");
    int out = in;
    if (solution.series.kind != PartKind::None) {
        out = c.addNode("out");
        c.add(nameOf(solution.series, "1"), kindOf(solution.series), solution.series.value, in, out);
    }
    if (solution.shunt.kind != PartKind::None)
        c.add(nameOf(solution.shunt, "2"), kindOf(solution.shunt), solution.shunt.value,
              solution.topology == LTopology::SeriesFirst ? out : in, 0);
    int loadNode = out;
    const ReactivePart reactance = partOfReactance(load.imag(), static_cast<double>(kTwoPi) * f);
    if (reactance.kind != PartKind::None) {
        loadNode = c.addNode("load");
        c.add(nameOf(reactance, "L"), kindOf(reactance), reactance.value, out, loadNode);
    }
    c.source = {in, r0};
    c.load = {loadNode, load.real()};
    c.frequency = c.passLow = c.passHigh = f;
    return c;
}

}  // namespace tx
