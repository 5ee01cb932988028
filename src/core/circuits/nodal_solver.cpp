#include "core/circuits/nodal_solver.h"

#include <cmath>
#include <utility>

namespace tx {
namespace {

// Complex products and quotients written out: the library's operators guard against infinities
// in ways a solve of finite values never needs, at several times the cost.
Phasor times(Phasor a, Phasor b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
Phasor inverse(Phasor a) {
    const double n = a.real() * a.real() + a.imag() * a.imag();
    return {a.real() / n, -a.imag() / n};
}
double extent(Phasor a) { return std::abs(a.real()) + std::abs(a.imag()); }

// A pivot below this fraction of its row's largest entry is taken as zero.
constexpr double kSingular = 1e-12;

[[noreturn]] void singularAt(const Circuit& circuit, int node) {
    std::string on;
    for (const CircuitElement& e : circuit.elements)
        if (e.a == node || e.b == node) on += (on.empty() ? "" : ", ") + e.name;
    const std::string& name = circuit.nodes[static_cast<size_t>(node)];
    throw CircuitError(name, "The circuit cannot be solved at node " + name +
                                 (on.empty() ? ": nothing is connected to it"
                                             : " (" + on + "): it is open, or an exact resonance isolates it"));
}

}  // namespace

Phasor elementAdmittance(const CircuitElement& e, double omega) {
    const double v = static_cast<double>(e.value);
    switch (e.kind) {
        case ElementKind::Capacitor:
            return {0, omega * v};
        case ElementKind::Inductor: {
            const double x = omega * v;
            return inverse({e.q > 0 ? x / e.q : 0, x});
        }
        case ElementKind::Resistor:
            break;
    }
    return 1 / v;
}

CircuitSolution solveCircuit(const Circuit& circuit, double frequency, Phasor emf) {
    CircuitSolution s;
    solveCircuit(circuit, frequency, s, emf);
    return s;
}

void solveCircuit(const Circuit& circuit, double frequency, CircuitSolution& s, Phasor emf) {
    checkCircuit(circuit);
    const double omega = 6.283185307179586 * frequency;
    const size_t n = circuit.nodes.size() - 1;  // unknowns: every node but ground
    // The work space is kept from one solve to the next (a scan solves thousands).
    thread_local std::vector<Phasor> y, rhs, admittances;
    thread_local std::vector<double> scale;
    y.assign(n * n, 0);
    rhs.assign(n, 0);
    scale.assign(n, 0);
    admittances.clear();
    const auto at = [&](int row, int column) -> Phasor& {
        return y[static_cast<size_t>(row - 1) * n + static_cast<size_t>(column - 1)];
    };
    // Each row's scale sums what was stamped into it, so that an exact resonance, whose
    // admittances cancel on the diagonal, still shows as a pivot far below its row's scale.
    const auto stamp = [&](int a, int b, Phasor admittance) {
        for (const int node : {a, b})
            if (node) {
                at(node, node) += admittance;
                scale[static_cast<size_t>(node - 1)] += extent(admittance);
            }
        if (a && b) {
            at(a, b) -= admittance;
            at(b, a) -= admittance;
        }
    };
    for (const CircuitElement& e : circuit.elements) {
        const Phasor a = elementAdmittance(e, omega);
        if (!std::isfinite(a.real()) || !std::isfinite(a.imag()))
            throw CircuitError(e.name, e.name + " has no finite admittance at this frequency");
        admittances.push_back(a);
        stamp(e.a, e.b, a);
    }
    const double gs = static_cast<double>(1 / circuit.source.resistance);
    stamp(circuit.source.node, 0, gs);
    stamp(circuit.load.node, 0, static_cast<double>(1 / circuit.load.resistance));
    rhs[static_cast<size_t>(circuit.source.node - 1)] += emf * gs;

    for (size_t k = 0; k < n; ++k) {
        size_t pivot = k;
        for (size_t r = k + 1; r < n; ++r)
            if (extent(y[r * n + k]) > extent(y[pivot * n + k])) pivot = r;
        if (pivot != k) {
            for (size_t c = 0; c < n; ++c) std::swap(y[k * n + c], y[pivot * n + c]);
            std::swap(rhs[k], rhs[pivot]);
            std::swap(scale[k], scale[pivot]);
        }
        const Phasor p = y[k * n + k];
        // Column k is node k + 1's voltage: nothing left determines it.
        if (!(extent(p) > kSingular * scale[k])) singularAt(circuit, static_cast<int>(k + 1));
        const Phasor invPivot = inverse(p);
        for (size_t r = k + 1; r < n; ++r) {
            if (y[r * n + k] == Phasor(0)) continue;  // ladders are sparse: most rows need nothing
            const Phasor factor = times(y[r * n + k], invPivot);
            for (size_t c = k + 1; c < n; ++c)
                if (y[k * n + c] != Phasor(0)) y[r * n + c] -= times(factor, y[k * n + c]);
            rhs[r] -= times(factor, rhs[k]);
            y[r * n + k] = 0;
        }
    }
    s.nodeVoltages.assign(n + 1, 0);
    s.elementVoltages.clear();
    s.elementCurrents.clear();
    for (size_t k = n; k-- > 0;) {
        Phasor sum = rhs[k];
        for (size_t c = k + 1; c < n; ++c)
            if (y[k * n + c] != Phasor(0)) sum -= times(y[k * n + c], s.nodeVoltages[c + 1]);
        s.nodeVoltages[k + 1] = times(sum, inverse(y[k * n + k]));
    }
    for (size_t i = 0; i < circuit.elements.size(); ++i) {
        const CircuitElement& e = circuit.elements[i];
        const Phasor v = s.nodeVoltages[static_cast<size_t>(e.a)] - s.nodeVoltages[static_cast<size_t>(e.b)];
        s.elementVoltages.push_back(v);
        s.elementCurrents.push_back(times(admittances[i], v));
    }
    s.loadVoltage = s.nodeVoltages[static_cast<size_t>(circuit.load.node)];
    s.sourceCurrent = (emf - s.nodeVoltages[static_cast<size_t>(circuit.source.node)]) * gs;
}

}  // namespace tx
