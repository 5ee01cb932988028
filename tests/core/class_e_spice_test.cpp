// The class-E designs checked by transient simulation against what N. O. Sokal's design
// equations promise ("Class-E RF Power Amplifiers", QEX Jan/Feb 2001): with the switch driven
// at 50 % duty, the drain voltage comes back down to the switch's saturation voltage with a
// zero slope just as the switch closes (zero-voltage, zero-slope switching), and the stage
// delivers the design power. The stage is wired as designed: Vcc through the choke L1 to the
// drain, the total shunt capacitance (C1 plus the devices' Coss) from the drain to ground,
// series C2 and L2, then either the load R the equations assume or the calculator's pi network
// C3, trap L3 || C4, C5 into the 50-ohm antenna. The switch is ngspice's voltage-controlled
// switch with the device's Rds when on, in series with a source of the saturation voltage.
#include "core/circuits/class_e.h"
#include "core/circuits/designed_circuits.h"

#include "support/ngspice.h"
#include "support/spice_netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tx {
namespace {

using test::spiceValue;

struct Stage {
    ClassEInputs in;
    double rds;
};

constexpr int kCycles = 300;   // the choke's time constant is about 3 QL cycles
constexpr int kMeasured = 10;  // the last cycles, where the stage has settled

// The stage up to the drain, node d.
std::string stage(const Stage& s, const ClassEDesign& d) {
    const double period = 1 / (s.in.frequencyMHz * 1e6);
    return "Vcc vcc 0 " + spiceValue(s.in.supplyVoltage) + "\nL1 vcc d " + spiceValue(d.l1) +
           "\nVg g 0 PULSE(0 1 0 1p 1p " + spiceValue(period / 2) + " " + spiceValue(period) +
           ")\nS1 d s g 0 switch\nVsat s 0 " + spiceValue(s.in.saturationVoltage) +
           "\n.model switch sw(vt=0.5 vh=0 ron=" + spiceValue(s.rds) + " roff=1e9)\nCshunt d 0 " +
           spiceValue(d.totalC) + "\n";
}

// The load the class-E equations assume: C2 and L2 of the output network, then R at once
// (the network's node p is node out here).
std::string designLoad(const Stage& s, const ClassEDesign& d) {
    Circuit c = classEOutputCircuit(d, s.in.frequencyMHz);
    c.elements.resize(2);
    c.nodes = {"0", "d", "m", "out"};
    return test::spiceElements(c, c.frequency) + "Rload out 0 " + spiceValue(d.loadResistance) + "\n";
}

// The calculator's output network: C2, L2, then the pi of C3, trap L3 || C4 and C5 into the
// antenna.
std::string piIntoAntenna(const Stage& s, const ClassEDesign& d) {
    const Circuit c = classEOutputCircuit(d, s.in.frequencyMHz);
    return test::spiceElements(c, c.frequency) + "Rload out 0 " + spiceValue(c.load.resistance) + "\n";
}

struct Measured {
    double peak = 0;         // highest drain voltage
    double worstTurnOn = 0;  // largest |drain voltage - Vsat| as the switch closes
    double worstSlope = 0;   // largest |dv/dt| there, over omega times the peak
    double outputPower = 0;  // mean power in the load
};

// Rows of time, v(d) and v(out) over the last cycles; each switch closing falls on a whole
// period, where the pulse source puts a time point.
Measured measure(const std::vector<test::SpiceRow>& rows, const Stage& s, double loadOhms) {
    const double period = 1 / (s.in.frequencyMHz * 1e6);
    Measured m;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const test::SpiceRow &a = rows[i - 1], &b = rows[i];
        const double dt = b[0] - a[0], cycles = b[0] / period;
        m.outputPower += dt * (a[2] * a[2] + b[2] * b[2]) / 2 / loadOhms;
        m.peak = std::max(m.peak, b[1]);
        if (dt > 0 && std::abs(cycles - std::round(cycles)) < 1e-6) {
            m.worstTurnOn = std::max(m.worstTurnOn, std::abs(b[1] - s.in.saturationVoltage));
            m.worstSlope = std::max(m.worstSlope, std::abs((b[1] - a[1]) / dt) * period / (2 * M_PI));
        }
    }
    m.outputPower /= rows.back()[0] - rows.front()[0];
    m.worstSlope /= m.peak;
    return m;
}

std::optional<Measured> simulate(const Stage& s, const ClassEDesign& d, const std::string& load, double loadOhms) {
    const double period = 1 / (s.in.frequencyMHz * 1e6);
    const std::string step = spiceValue(period / 400);
    const auto rows = test::runNgspice("classe", stage(s, d) + load,
                                       "tran " + step + " " + spiceValue(kCycles * period) + " " +
                                           spiceValue((kCycles - kMeasured) * period) + " " + step,
                                       "v(d) v(out)");
    if (!rows || rows->size() < 100) return std::nullopt;
    return measure(*rows, s, loadOhms);
}

// Measured (turn-on voltage over the peak, slope, power against P), into R then into the pi
// network: the published example 0.47 %, 0.002, +0.1 % and 1.6 %, 0.024, +1.1 %; QL 3
// 0.34 %, 0.018, -0.5 % and 6.2 %, 0.091, +3.8 %; QL 10 2.4 %, 0.044, +0.8 % and 1.9 %,
// 0.048, +1.0 %. A shunt capacitance 10 % high moves the turn-on voltage to 5-6.5 % of the
// peak; C2 10 % high costs 13-53 % of the power.
TEST(ClassESpice, SwitchesAtZeroVoltageAndDeliversTheDesignPower) {
    const Stage stages[] = {
        {{5, 12, 5, 0.5, 7, 100, 1}, 0.1},    // the published example
        {{100, 48, 3, 1, 14, 150, 2}, 0.05},  // low Q, two devices
        {{25, 24, 10, 0.3, 3.5, 80, 1}, 0.2},
    };
    for (const Stage& s : stages) {
        const ClassEDesign d = designClassE(s.in);
        const auto intoR = simulate(s, d, designLoad(s, d), d.loadResistance);
        const auto intoAntenna = simulate(s, d, piIntoAntenna(s, d), 50);
        if (!intoR || !intoAntenna) GTEST_SKIP() << "ngspice is not installed or failed";
        const std::string where = std::to_string(s.in.power) + " W, QL " + std::to_string(s.in.loadedQ);

        // Sokal's circuit: his fitted polynomials and the switch's Rds leave a few per cent.
        EXPECT_LT(intoR->worstTurnOn, 0.03 * intoR->peak) << where << ": " << intoR->worstTurnOn << " V";
        EXPECT_LT(intoR->worstSlope, 0.06) << where;
        EXPECT_NEAR(intoR->outputPower, s.in.power, 0.02 * s.in.power) << where;

        // The pi network presents R at f only, not at the harmonics the equations take to see R
        // too: the switching suffers most at low QL, where L2-C2 passes more harmonic current.
        EXPECT_LT(intoAntenna->worstTurnOn, 0.07 * intoAntenna->peak) << where << ": " << intoAntenna->worstTurnOn;
        EXPECT_NEAR(intoAntenna->outputPower, s.in.power, 0.05 * s.in.power) << where;
    }
}

}  // namespace
}  // namespace tx
