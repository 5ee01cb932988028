// The pi, split-capacitor and three-element designs checked by circuit simulation: each
// network, built from the unrounded element values and loaded with R2, must present R1 at its
// input at the design frequency (ngspice drives the input with a 1 A AC current, so V(in) is
// the input impedance). Every network built from its element values as the frames print
// them still matches. The netlists come from each design's Circuit.
#include "core/circuits/designed_circuits.h"

#include "core/numbers/numbers.h"
#include "support/ngspice.h"
#include "support/spice_netlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <string>

namespace tx {
namespace {

using test::spiceValue;

struct Design {
    double r1, r2, mhz, fourth;  // the fourth input: attenuation in dB or loaded Q
};

// The input impedance of the network loaded with its R2 at the design frequency; skips when
// ngspice is missing.
std::optional<std::complex<double>> inputImpedance(const std::string& name, const Circuit& c) {
    const std::string f = spiceValue(c.frequency);
    const auto rows = test::runNgspice(
        name,
        "I1 0 in AC 1\n" + test::spiceElements(c, c.frequency) + "R2 out 0 " + spiceValue(c.load.resistance) + "\n",
        "ac lin 1 " + f + " " + f, "v(in)");
    if (!rows || rows->size() != 1 || rows->front().size() != 3) return std::nullopt;
    return std::complex<double>(rows->front()[1], rows->front()[2]);
}

void expectInputIsR1(const std::string& name, const Circuit& c) {
    for (const CircuitElement& e : c.elements) ASSERT_TRUE(std::isfinite(e.value)) << name << " " << e.name;
    const auto zin = inputImpedance(name, c);
    if (!zin) GTEST_SKIP() << "ngspice is not installed or failed";
    const double r1 = static_cast<double>(c.source.resistance);
    EXPECT_LE(std::abs(*zin - r1), 0.005 * r1)
        << name << ": " << zin->real() << " + j" << zin->imag() << " ohms for R1 = " << r1;
}

TEST(MatchingNetworksSpice, PiNetworkPresentsR1) {
    const Design designs[] = {{200, 50, 7, 30}, {1000, 50, 3.6, 40}, {300, 75, 28, 20}};
    int i = 0;
    for (const Design& d : designs)
        expectInputIsR1("pi" + std::to_string(i++), piNetworkCircuit(d.r1, d.r2, d.mhz, d.fourth));
}

TEST(MatchingNetworksSpice, SplitCapacitorPresentsR1) {
    const Design designs[] = {{50, 200, 7, 10}, {50, 600, 14, 5}, {12.5, 50, 1.8, 3}};
    int i = 0;
    for (const Design& d : designs)
        expectInputIsR1("split" + std::to_string(i++), splitCapCircuit(d.r1, d.r2, d.mhz, d.fourth));
}

TEST(MatchingNetworksSpice, ThreeElementNetworkPresentsR1) {
    const Design designs[] = {{50, 200, 7, 5}, {50, 1000, 3.6, 2}, {75, 450, 21, 8}};
    int i = 0;
    for (const Design& d : designs)
        expectInputIsR1("three" + std::to_string(i++), threeElementCircuit(d.r1, d.r2, d.mhz, d.fourth));
}

// A value as the frames print it ("0.455" uh, "2262.19" pf), read back.
long double shown(long double value) { return *parseExtended(formatElementValue(value, 2)); }

// The network with each element as the frames print it, in pF or uH.
Circuit asPrinted(Circuit c) {
    for (CircuitElement& e : c.elements) {
        const long double unit = e.kind == ElementKind::Capacitor ? 1e-12L : 1e-6L;
        e.value = shown(e.value / unit) * unit;
    }
    return c;
}

// Built from the printed values, each network still presents R1 (SWR 1.03 at most). With
// "%.2f" alone the split capacitor's worked example printed "0.45 uh" (SWR 1.11), the
// 146 MHz one "0.02 uh" (SWR 2.4), the 1296 MHz L network "0.01 uh" (SWR 1.11), the
// 1296 MHz pi network "0.01 uh" (SWR 22) and the 432 MHz three-element network "0.12 uh"
// (SWR 1.26).
TEST(MatchingNetworksSpice, NetworksBuiltFromThePrintedValuesStillMatch) {
    using T = LNetworkTopology;
    const struct {
        const char* name;
        Circuit circuit;
    } cases[] = {
        {"l1296", lNetworkCircuit(T::LowPass, 50, 200, 1296)},
        {"reverse_l1296", lNetworkCircuit(T::HighPass, 50, 200, 1296)},
        {"inverted_l1296", lNetworkCircuit(T::InvertedLowPass, 200, 50, 1296)},
        {"pi1296", piNetworkCircuit(200, 50, 1296, 30)},
        {"split7", splitCapCircuit(50, 200, 7, 10)},
        {"split146", splitCapCircuit(50, 200, 146, 10)},
        {"three432", threeElementCircuit(50, 200, 432, 5)},
        {"three1296", threeElementCircuit(50, 200, 1296, 5)},
    };
    for (const auto& c : cases) {
        const Circuit printed = asPrinted(c.circuit);
        const auto zin = inputImpedance(std::string("shown_") + c.name, printed);
        if (!zin) GTEST_SKIP() << "ngspice is not installed or failed";
        const double r1 = static_cast<double>(printed.source.resistance);
        const double gamma = std::abs((*zin - r1) / (*zin + r1));
        EXPECT_LE((1 + gamma) / (1 - gamma), 1.03)
            << c.name << ": " << zin->real() << " + j" << zin->imag() << " ohms for R1 = " << r1 << "\n"
            << test::spiceElements(printed, printed.frequency);
    }
}

}  // namespace
}  // namespace tx
