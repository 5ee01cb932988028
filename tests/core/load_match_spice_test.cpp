// Matching networks for complex loads checked by circuit simulation: ngspice drives the
// network's input with a 1 A AC current (I1 0 in AC 1), so V(in) is the input impedance. The
// load is built as R in series with the inductor or capacitor of its reactance at the
// frequency simulated; stubs and line sections are ideal lossless T lines.
#include "core/networks/band_response.h"
#include "core/networks/complex_load_match.h"
#include "core/networks/part_snapping.h"
#include "core/networks/stub_match.h"
#include "core/networks/touchstone_reader.h"

#include "support/ngspice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>

namespace tx {
namespace {

using test::spiceValue;
using Z = std::complex<double>;

// A part from a to b; a missing series part (any but "shunt") is a 0 V source (a short), a
// missing shunt part nothing.
std::string partLine(const std::string& name, const ReactivePart& part, const std::string& a, const std::string& b) {
    switch (part.kind) {
        case PartKind::Inductor:
            return "L" + name + " " + a + " " + b + " " + spiceValue(part.value) + "\n";
        case PartKind::Capacitor:
            return "C" + name + " " + a + " " + b + " " + spiceValue(part.value) + "\n";
        case PartKind::None:
            break;
    }
    return name != "shunt" ? "V" + name + " " + a + " " + b + " 0\n" : "";
}

// The load at node `at`: R, then its reactance at f as an inductor or capacitor to ground.
std::string loadLines(Z z, double f, const std::string& at) {
    const ReactivePart x = partOfReactance(z.imag(), 2 * std::numbers::pi * f);
    return "RL " + at + " lx " + spiceValue(z.real()) + "\n" + partLine("load", x, "lx", "0");
}

std::string networkLines(const LSolution& s) {
    if (s.topology == LTopology::SeriesFirst)
        return partLine("series", s.series, "in", "n") + partLine("shunt", s.shunt, "n", "0");
    return partLine("shunt", s.shunt, "in", "0") + partLine("series", s.series, "in", "n");
}

std::optional<Z> inputImpedance(const std::string& name, const std::string& elements, double f) {
    const std::string fs = spiceValue(f);
    const auto rows = test::runNgspice(name, "I1 0 in AC 1\n" + elements, "ac lin 1 " + fs + " " + fs, "v(in)");
    if (!rows || rows->size() != 1 || rows->front().size() != 3) return std::nullopt;
    return Z(rows->front()[1], rows->front()[2]);
}

struct Load {
    const char* what;
    Z z;
    double r0, f;
};

// Six kinds of load and every solution of each: inside the r = 1 circle, inside g = 1,
// outside both, on each circle, and two of high Q.
const Load kLoads[] = {
    {"inside r = 1", {200, -100}, 100, 500e6},  {"inside g = 1", {10, 5}, 50, 7.1e6},
    {"outside both", {20, -40}, 50, 7.1e6},     {"on r = 1", {50, 30}, 50, 14.2e6},
    {"on g = 1", {25, 25}, 50, 3.6e6},          {"high Q capacitive", {5, -200}, 50, 1.9e6},
    {"high Q inductive", {2, 300}, 50, 28.5e6},
};

TEST(LoadMatchSpice, EverySolutionPresentsR0) {
    int run = 0;
    for (const Load& load : kLoads)
        for (const LSolution& s : lNetworkSolutions(load.z, load.f, load.r0)) {
            SCOPED_TRACE(std::string(load.what) + ", " + std::string(lFormName(s.form)));
            const auto zin = inputImpedance("lmatch" + std::to_string(run++),
                                            networkLines(s) + loadLines(load.z, load.f, "n"), load.f);
            if (!zin) GTEST_SKIP() << "ngspice is not installed or failed";
            EXPECT_LE(std::abs(*zin - load.r0), 1e-4 * load.r0) << *zin;
        }
}

TEST(LoadMatchSpice, EveryStubPresentsZ0) {
    const Load loads[] = {{"RL above Z0", {60, -80}, 50, 2e9},
                          {"RL below Z0", {10, 25}, 50, 7.1e6},
                          {"RL = Z0 (a stub at λ/4)", {50, 40}, 50, 14.2e6},
                          {"high impedance", {1500, -400}, 50, 3.6e6}};
    int run = 0;
    for (const Load& load : loads)
        for (const StubSolution& s : shuntStubSolutions(load.z, load.f, load.r0, 0.66)) {
            SCOPED_TRACE(std::string(load.what) + (s.end == StubEnd::Open ? ", open" : ", shorted") + " stub at " +
                         std::to_string(s.distanceWavelengths));
            const std::string z0 = " Z0=" + spiceValue(load.r0);
            const std::string elements = "TD in 0 n 0" + z0 + " TD=" + spiceValue(s.distanceWavelengths / load.f) +
                                         "\n" + "TS in 0 s 0" + z0 + " TD=" + spiceValue(s.lengthWavelengths / load.f) +
                                         "\n" + (s.end == StubEnd::Open ? "RS s 0 1e15\n" : "VS s 0 0\n") +
                                         loadLines(load.z, load.f, "n");
            const auto zin = inputImpedance("lstub" + std::to_string(run++), elements, load.f);
            if (!zin) GTEST_SKIP() << "ngspice is not installed or failed";
            EXPECT_LE(std::abs(*zin - load.r0), 1e-4 * load.r0) << *zin;
        }
}

TEST(LoadMatchSpice, SnappedPartsGiveTheSwrReported) {
    const Load load{"outside both", {20, -40}, 50, 7.1e6};
    int run = 0;
    for (const LSolution& designed : lNetworkSolutions(load.z, load.f, load.r0)) {
        const LSolution s = snappedSolution(designed, PartSeries::E12);
        const auto zin =
            inputImpedance("lsnap" + std::to_string(run++), networkLines(s) + loadLines(load.z, load.f, "n"), load.f);
        if (!zin) GTEST_SKIP() << "ngspice is not installed or failed";
        const double rho = std::abs((*zin - load.r0) / (*zin + load.r0));
        EXPECT_NEAR(swrAt(s, load.z, load.f, load.r0), (1 + rho) / (1 - rho), 1e-4) << lFormName(s.form);
    }
}

// A short vertical measured by a pocket analyser (series R-L-C: 12 ohms, 3 uH, resonant at
// 7.3 MHz), written as such an analyser writes it.
constexpr const char* kVertical =
    "!File created by a pocket analyser\r\n# Hz S RI R 50\r\n"
    "6900000 -0.517834 -0.379868\r\n6950000 -0.539616 -0.335908\r\n7000000 -0.558787 -0.290439\r\n"
    "7050000 -0.575202 -0.243696\r\n7100000 -0.588741 -0.195928\r\n7150000 -0.599318 -0.147400\r\n"
    "7200000 -0.606879 -0.098385\r\n7250000 -0.611403 -0.049160\r\n7300000 -0.612903  0.000000\r\n"
    "7350000 -0.611424  0.048825\r\n7400000 -0.607042  0.097056\r\n";

// The band response of a solution designed between two sweep points, against ngspice at five
// frequencies (on the sweep's points and between them, where the load is the linear
// interpolation of the two neighbouring S11 values, worked out here from the file's numbers).
TEST(LoadMatchSpice, BandResponseFromASweep) {
    const OnePortSweep sweep = readTouchstone(kVertical, 1, "vertical.s1p");
    const double f0 = 7.125e6, r0 = 50;
    const auto solutions = lNetworkSolutions(sweep.impedanceAt(f0), f0, r0);
    ASSERT_FALSE(solutions.empty());
    const LSolution& s = solutions.front();
    const BandLoad load = BandLoad::measured(sweep);
    int run = 0;
    for (const double f : {6.9e6, 7.0e6, 7.125e6, 7.275e6, 7.4e6}) {
        SCOPED_TRACE(f);
        // The neighbouring points of the file and the linear weight between them.
        const double step = 50e3, below = 6.9e6 + std::floor((f - 6.9e6) / step + 1e-9) * step;
        const std::size_t i = static_cast<std::size_t>(std::lround((below - 6.9e6) / step));
        const double w = (f - below) / step;
        const Z s11 = i + 1 < sweep.reflections.size() ? (1 - w) * sweep.reflections[i] + w * sweep.reflections[i + 1]
                                                       : sweep.reflections[i];
        const Z zl = r0 * (1.0 + s11) / (1.0 - s11);
        const auto zin = inputImpedance("lband" + std::to_string(run++), networkLines(s) + loadLines(zl, f, "n"), f);
        if (!zin) GTEST_SKIP() << "ngspice is not installed or failed";
        EXPECT_NEAR(reflectionAt(s, load, r0, f), std::abs((*zin - r0) / (*zin + r0)), 1e-4);
    }
}

}  // namespace
}  // namespace tx
