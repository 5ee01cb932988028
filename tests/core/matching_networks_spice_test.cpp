// The pi, split-capacitor and three-element designs checked by circuit simulation: each
// network, built from the unrounded element values and loaded with R2, must present R1 at its
// input at the design frequency (ngspice drives the input with a 1 A AC current, so V(in) is
// the input impedance). Every network built from its element values as the frames print
// them still matches.
#include "core/networks/l_network.h"
#include "core/networks/pi_network.h"
#include "core/networks/split_cap_network.h"
#include "core/networks/three_element_network.h"

#include "core/numbers/numbers.h"
#include "support/ngspice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>

namespace tx {
namespace {

using test::spiceValue;

struct Design {
    double r1, r2, mhz, fourth;  // the fourth input: attenuation in dB or loaded Q
};

std::string farads(long double pf) { return spiceValue(pf * 1e-12L); }
std::string henries(long double uh) { return spiceValue(uh * 1e-6L); }

// The input impedance of the netlist at the design frequency; skips when ngspice is missing.
std::optional<std::complex<double>> inputImpedance(const std::string& name, const std::string& elements, double mhz) {
    const std::string f = spiceValue(mhz * 1e6);
    const auto rows = test::runNgspice(name, "I1 0 in AC 1\n" + elements, "ac lin 1 " + f + " " + f, "v(in)");
    if (!rows || rows->size() != 1 || rows->front().size() != 3) return std::nullopt;
    return std::complex<double>(rows->front()[1], rows->front()[2]);
}

void expectInputIsR1(const std::string& name, const Design& d, const std::string& elements) {
    const auto zin = inputImpedance(name, elements + "R2 out 0 " + spiceValue(d.r2) + "\n", d.mhz);
    if (!zin) GTEST_SKIP() << "ngspice is not installed or failed";
    EXPECT_LE(std::abs(*zin - d.r1), 0.005 * d.r1)
        << name << ": " << zin->real() << " + j" << zin->imag() << " ohms for R1 = " << d.r1;
}

TEST(MatchingNetworksSpice, PiNetworkPresentsR1) {
    const Design designs[] = {{200, 50, 7, 30}, {1000, 50, 3.6, 40}, {300, 75, 28, 20}};
    int i = 0;
    for (const Design& d : designs) {
        const MatchingNetwork n = computePiNetwork(d.r1, d.r2, d.mhz, d.fourth);
        ASSERT_TRUE(std::isfinite(n.c1) && std::isfinite(n.c2) && std::isfinite(n.l));
        // Shunt C1 across the input, series L, shunt C2 across the load.
        expectInputIsR1(
            "pi" + std::to_string(i++), d,
            "C1 in 0 " + farads(n.c1) + "\nL1 in out " + henries(n.l) + "\nC2 out 0 " + farads(n.c2) + "\n");
    }
}

TEST(MatchingNetworksSpice, SplitCapacitorPresentsR1) {
    const Design designs[] = {{50, 200, 7, 10}, {50, 600, 14, 5}, {12.5, 50, 1.8, 3}};
    int i = 0;
    for (const Design& d : designs) {
        const MatchingNetwork n = computeSplitCapNetwork(d.r1, d.r2, d.mhz, d.fourth);
        ASSERT_TRUE(std::isfinite(n.c1) && std::isfinite(n.c2) && std::isfinite(n.l));
        // The input at the tap across C2; C1 up to the top node, which carries L and R2.
        expectInputIsR1(
            "split" + std::to_string(i++), d,
            "C2 in 0 " + farads(n.c2) + "\nC1 in out " + farads(n.c1) + "\nL1 out 0 " + henries(n.l) + "\n");
    }
}

TEST(MatchingNetworksSpice, ThreeElementNetworkPresentsR1) {
    const Design designs[] = {{50, 200, 7, 5}, {50, 1000, 3.6, 2}, {75, 450, 21, 8}};
    int i = 0;
    for (const Design& d : designs) {
        const MatchingNetwork n = computeThreeElementNetwork(d.r1, d.r2, d.mhz, d.fourth);
        ASSERT_TRUE(std::isfinite(n.c1) && std::isfinite(n.c2) && std::isfinite(n.l));
        // Series C1 then series L from the input, shunt C2 across the load.
        expectInputIsR1(
            "three" + std::to_string(i++), d,
            "C1 in mid " + farads(n.c1) + "\nL1 mid out " + henries(n.l) + "\nC2 out 0 " + farads(n.c2) + "\n");
    }
}

// A value as the frames print it ("0.455" uh, "2262.19" pf), read back.
long double shown(long double value) { return *parseExtended(formatElementValue(value, 2)); }

// Built from the printed values, each network still presents R1 (SWR 1.03 at most). With
// "%.2f" alone the split capacitor's worked example printed "0.45 uh" (SWR 1.11), the
// 146 MHz one "0.02 uh" (SWR 2.4), the 1296 MHz L network "0.01 uh" (SWR 1.11), the
// 1296 MHz pi network "0.01 uh" (SWR 22) and the 432 MHz three-element network "0.12 uh"
// (SWR 1.26).
TEST(MatchingNetworksSpice, NetworksBuiltFromThePrintedValuesStillMatch) {
    using T = LNetworkTopology;
    const auto lNetwork = [](T topology, const Design& d) {
        const LNetworkResult r = computeLNetwork(topology, d.r1, d.r2, d.mhz);
        MatchingNetwork n;
        n.l = r.l;
        n.c1 = r.c1;
        return n;
    };
    // Element lines from the printed L (uH), C1 and C2 (pF).
    using Netlist = std::function<std::string(long double l, long double c1, long double c2)>;
    const Netlist seriesLShuntC = [](long double l, long double c1, long double) {
        return "L1 in out " + henries(l) + "\nC1 out 0 " + farads(c1) + "\n";
    };
    const Netlist seriesCShuntL = [](long double l, long double c1, long double) {
        return "C1 in out " + farads(c1) + "\nL1 out 0 " + henries(l) + "\n";
    };
    const Netlist shuntCSeriesL = [](long double l, long double c1, long double) {
        return "C1 in 0 " + farads(c1) + "\nL1 in out " + henries(l) + "\n";
    };
    const Netlist pi = [](long double l, long double c1, long double c2) {
        return "C1 in 0 " + farads(c1) + "\nL1 in out " + henries(l) + "\nC2 out 0 " + farads(c2) + "\n";
    };
    const Netlist split = [](long double l, long double c1, long double c2) {
        return "C2 in 0 " + farads(c2) + "\nC1 in out " + farads(c1) + "\nL1 out 0 " + henries(l) + "\n";
    };
    const Netlist three = [](long double l, long double c1, long double c2) {
        return "C1 in mid " + farads(c1) + "\nL1 mid out " + henries(l) + "\nC2 out 0 " + farads(c2) + "\n";
    };
    const struct {
        const char* name;
        Design d;
        MatchingNetwork n;
        const Netlist& netlist;
    } cases[] = {
        {"l1296", {50, 200, 1296, 0}, lNetwork(T::LowPass, {50, 200, 1296, 0}), seriesLShuntC},
        {"reverse_l1296", {50, 200, 1296, 0}, lNetwork(T::HighPass, {50, 200, 1296, 0}), seriesCShuntL},
        {"inverted_l1296", {200, 50, 1296, 0}, lNetwork(T::InvertedLowPass, {200, 50, 1296, 0}), shuntCSeriesL},
        {"pi1296", {200, 50, 1296, 30}, computePiNetwork(200, 50, 1296, 30), pi},
        {"split7", {50, 200, 7, 10}, computeSplitCapNetwork(50, 200, 7, 10), split},
        {"split146", {50, 200, 146, 10}, computeSplitCapNetwork(50, 200, 146, 10), split},
        {"three432", {50, 200, 432, 5}, computeThreeElementNetwork(50, 200, 432, 5), three},
        {"three1296", {50, 200, 1296, 5}, computeThreeElementNetwork(50, 200, 1296, 5), three},
    };
    for (const auto& c : cases) {
        const std::string elements = c.netlist(shown(c.n.l), shown(c.n.c1), shown(c.n.c2));
        const auto zin =
            inputImpedance(std::string("shown_") + c.name, elements + "R2 out 0 " + spiceValue(c.d.r2) + "\n", c.d.mhz);
        if (!zin) GTEST_SKIP() << "ngspice is not installed or failed";
        const double gamma = std::abs((*zin - c.d.r1) / (*zin + c.d.r1));
        EXPECT_LE((1 + gamma) / (1 - gamma), 1.03)
            << c.name << ": " << zin->real() << " + j" << zin->imag() << " ohms for R1 = " << c.d.r1 << "\n"
            << elements;
    }
}

}  // namespace
}  // namespace tx
