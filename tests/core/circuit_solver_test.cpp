// The nodal solver and the component stress, checked against ngspice over every kind of
// designed circuit (two designs each, ideal and with lossy inductors), against the L network's
// closed form, and on the circuits they must refuse.
#include "core/circuits/component_stress.h"
#include "core/circuits/nodal_solver.h"

#include "designed_circuits_fixture.h"
#include "support/ngspice.h"
#include "support/spice_netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tx {
namespace {

using test::NamedCircuit;

Circuit withInductorQ(Circuit c, double q) {
    for (CircuitElement& e : c.elements)
        if (e.kind == ElementKind::Inductor) e.q = q;
    return c;
}

// ngspice's node voltages and element currents (the probes), as the solver orders them, one
// set of phasors per row of the analysis; empty when ngspice is missing or fails.
struct SpiceSolution {
    double frequency;
    std::vector<Phasor> voltages, currents;
};

std::vector<SpiceSolution> simulate(const std::string& name, const Circuit& c, long double lossFrequency,
                                    const std::string& analysis) {
    std::vector<SpiceSolution> out;
    const auto rows = test::runNgspice(name, test::spiceNetlist(c, lossFrequency), analysis, test::spiceVectors(c));
    if (!rows) return out;
    const size_t nodes = c.nodes.size() - 1;
    for (const test::SpiceRow& row : *rows) {
        SpiceSolution s{row.at(0), {0}, {}};
        for (size_t i = 0; i < nodes + c.elements.size(); ++i) {
            const Phasor v(row.at(1 + 2 * i), row.at(2 + 2 * i));
            (i < nodes ? s.voltages : s.currents).push_back(v);
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::string at(double f) { return "ac lin 1 " + test::spiceValue(f) + " " + test::spiceValue(f); }

// Within 0.1 % of ngspice's value, or of a millionth of the largest one for values near 0.
void expectClose(const std::vector<Phasor>& ours, const std::vector<Phasor>& spice, const std::string& where) {
    ASSERT_EQ(ours.size(), spice.size()) << where;
    double largest = 0;
    for (const Phasor& s : spice) largest = std::max(largest, std::abs(s));
    for (size_t i = 0; i < ours.size(); ++i)
        EXPECT_LE(std::abs(ours[i] - spice[i]), 1e-3 * std::max(std::abs(spice[i]), 1e-6 * largest))
            << where << " #" << i << ": " << ours[i] << " against " << spice[i];
}

// Node voltages and element currents at the design frequency, and for a filter also inside and
// beyond its pass band; a lossy copy (inductor Q 80) at the design frequency.
TEST(NodalSolver, AgreesWithNgspiceOnEveryDesignedCircuit) {
    for (const NamedCircuit& n : test::everyDesignedCircuit()) {
        const double f0 = static_cast<double>(n.circuit.frequency);
        std::vector<std::pair<Circuit, double>> runs = {{withInductorQ(n.circuit, 80), f0}};
        for (const double s : n.circuit.isMatchingNetwork() ? std::vector<double>{1} : std::vector<double>{0.6, 1, 1.3})
            runs.push_back({n.circuit, s * f0});
        int k = 0;
        for (const auto& [c, f] : runs) {
            const std::string where = n.name + " at " + std::to_string(f / 1e6) + " MHz" + (k == 0 ? ", Q 80" : "");
            const auto spice = simulate(n.name + std::to_string(k++), c, f, at(f));
            if (spice.empty()) GTEST_SKIP() << "ngspice is not installed or failed";
            const CircuitSolution ours = solveCircuit(c, f);
            expectClose(ours.nodeVoltages, spice.front().voltages, where + ", node voltages");
            expectClose(ours.elementCurrents, spice.front().currents, where + ", element currents");
        }
    }
}

// ngspice's solution scaled to `watts` in the load, as the stress defines it.
struct Scaled {
    std::vector<double> volts, amps;  // by element, RMS
};
Scaled scaled(const Circuit& c, const SpiceSolution& s, double watts) {
    const double k = std::sqrt(watts * static_cast<double>(c.load.resistance)) /
                     std::abs(s.voltages.at(static_cast<size_t>(c.load.node)));
    Scaled out;
    for (size_t i = 0; i < c.elements.size(); ++i) {
        const CircuitElement& e = c.elements[i];
        out.volts.push_back(
            k * std::abs(s.voltages.at(static_cast<size_t>(e.a)) - s.voltages.at(static_cast<size_t>(e.b))));
        out.amps.push_back(k * std::abs(s.currents[i]));
    }
    return out;
}

// Each element's largest RMS voltage and current, where they lie and the dissipation, against
// ngspice swept over the same frequencies, at 100 W and 1500 W: a matching network at its
// design frequency (ideal and with inductor Q 80), a filter over its pass band.
TEST(ComponentStress, AgreesWithNgspiceAt100And1500Watts) {
    for (const NamedCircuit& n : test::everyDesignedCircuit()) {
        std::vector<Circuit> variants = {n.circuit};
        if (n.circuit.isMatchingNetwork()) variants.push_back(withInductorQ(n.circuit, 80));
        for (size_t v = 0; v < variants.size(); ++v) {
            const Circuit& c = variants[v];
            const std::vector<double> f = stressFrequencies(c);
            const std::string analysis = "ac lin " + std::to_string(f.size()) + " " + test::spiceValue(f.front()) +
                                         " " + test::spiceValue(f.back());
            const auto spice = simulate("stress_" + n.name + std::to_string(v), c, f.front(), analysis);
            if (spice.empty()) GTEST_SKIP() << "ngspice is not installed or failed";
            ASSERT_EQ(spice.size(), f.size()) << n.name;
            for (const double watts : {100.0, 1500.0}) {
                const CircuitStress stress = componentStress(c, watts);
                std::vector<Scaled> rows;
                for (const SpiceSolution& s : spice) rows.push_back(scaled(c, s, watts));
                for (size_t i = 0; i < c.elements.size(); ++i) {
                    const ElementStress& e = stress.elements[i];
                    const std::string where = n.name + (v ? " Q 80 " : " ") + std::to_string(watts) + " W " + e.name;
                    double volts = 0, amps = 0;
                    size_t atVolts = 0;
                    for (size_t r = 0; r < rows.size(); ++r) {
                        if (rows[r].volts[i] > volts) volts = rows[r].volts[i], atVolts = r;
                        amps = std::max(amps, rows[r].amps[i]);
                    }
                    EXPECT_NEAR(e.voltageRms, volts, 1e-3 * volts) << where;
                    EXPECT_NEAR(e.voltagePeak, std::sqrt(2) * volts, 1e-3 * volts) << where;
                    EXPECT_NEAR(e.currentRms, amps, 1e-3 * amps) << where;
                    // Where ngspice's maximum lies, or at a point as high within 0.1 %.
                    const auto ours =
                        static_cast<size_t>(std::find(f.begin(), f.end(), e.voltageFrequency) - f.begin());
                    ASSERT_LT(ours, f.size()) << where;
                    EXPECT_GE(rows[ours].volts[i], (1 - 1e-3) * volts) << where << " at " << f[atVolts];
                    const CircuitElement& element = c.elements[i];
                    const double r =
                        element.kind == ElementKind::Inductor && element.q > 0
                            ? 6.283185307179586 * f.front() * static_cast<double>(element.value) / element.q
                            : 0;
                    EXPECT_NEAR(e.power, amps * amps * r, 1e-3 * amps * amps * r + 1e-12) << where;
                }
            }
        }
    }
}

// The L network's closed form (D. M. Pozar, Microwave Engineering, 4th ed., Wiley 2012, 5.1):
// matched and lossless, all of P reaches R2, so the load and the shunt C1 see sqrt(P R2) and
// the 50-ohm side sqrt(P R1); L carries the input current sqrt(P / R1) and drops Q sqrt(P R1),
// Q = sqrt(R2 / R1 - 1). 50 to 200 ohms at 7 MHz (C1 196.90 pF, L 1.97 uH) at 100 W: 70.71 V
// and 141.42 V; 1500 W gives sqrt 15 times every voltage and current.
TEST(ComponentStress, LNetworkClosedFormAndPowerScaling) {
    const Circuit c = lNetworkCircuit(LNetworkTopology::LowPass, 50, 200, 7);
    EXPECT_NEAR(static_cast<double>(c.find("C1")->value), 196.90e-12, 0.005e-12);
    EXPECT_NEAR(static_cast<double>(c.find("L")->value), 1.97e-6, 0.005e-6);
    const double q = std::sqrt(3.0);
    for (const double watts : {100.0, 1500.0}) {
        const double s = std::sqrt(watts / 100);
        const CircuitStress stress = componentStress(c, watts);
        EXPECT_NEAR(stress.inputVoltage, 70.7107 * s, 1e-3 * s) << watts;
        EXPECT_NEAR(stress.loadVoltage, 141.421 * s, 1e-3 * s) << watts;
        const ElementStress &l = stress.elements[0], &c1 = stress.elements[1];
        EXPECT_EQ(l.name, "L");
        EXPECT_NEAR(c1.voltageRms, 141.421 * s, 1e-3 * s);
        EXPECT_NEAR(c1.currentRms, q * 0.707107 * s, 1e-5 * s);
        EXPECT_NEAR(l.currentRms, 1.41421 * s, 1e-5 * s);
        EXPECT_NEAR(l.voltageRms, q * 70.7107 * s, 1e-3 * s);
        EXPECT_NEAR(l.voltagePeak, std::sqrt(2) * l.voltageRms, 1e-9 * s);
        EXPECT_EQ(l.power, 0);
        EXPECT_EQ(l.voltageFrequency, 7e6);
    }
}

TEST(NodalSolver, RefusesWhatCannotBeSolvedNamingTheElementOrNode) {
    const auto subjectOf = [](const Circuit& c) -> std::string {
        try {
            solveCircuit(c, 7e6);
        } catch (const CircuitError& e) {
            return e.subject();
        }
        return "solved";
    };
    const Circuit good = piNetworkCircuit(200, 50, 7, 30);
    for (const long double bad :
         {0.0L, std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()}) {
        Circuit c = good;
        c.elements[2].value = bad;
        EXPECT_EQ(subjectOf(c), "C2") << static_cast<double>(bad);
    }
    Circuit noLoad = good;
    noLoad.load.resistance = 0;
    EXPECT_EQ(subjectOf(noLoad), "load");

    // A tank hanging from ground alone, hit at its exact resonance: nothing sets its voltage.
    Circuit tank = good;
    const int t = tank.addNode("tank");
    const long double w = 6.283185307179586477L * 7e6L, l = 1e-6L;
    tank.add("L9", ElementKind::Inductor, l, t, 0);
    tank.add("C9", ElementKind::Capacitor, 1 / (w * w * l), t, 0);
    EXPECT_EQ(subjectOf(tank), "tank");
    // Two nodes joined to each other only: an open island.
    Circuit island = good;
    const int a = island.addNode("x"), b = island.addNode("y");
    island.add("C8", ElementKind::Capacitor, 1e-9L, a, b);
    const std::string islandNode = subjectOf(island);
    EXPECT_TRUE(islandNode == "x" || islandNode == "y") << islandNode;
    try {
        solveCircuit(tank, 7e6);
    } catch (const CircuitError& e) {
        EXPECT_NE(std::string(e.what()).find("L9, C9"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tx
