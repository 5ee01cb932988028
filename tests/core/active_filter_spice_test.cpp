// The active filters and the diplexer checked against an independent circuit simulation
// (ngspice, when installed): the op-amp stages wired as designed with ideal amplifiers, and
// the diplexer's two ladders between resistive terminations.
#include "core/filters/active_filter_design.h"
#include "core/filters/active_response.h"
#include "core/filters/diplexer_design.h"
#include "core/filters/ltspice_template.h"

#include "core/e24_values.h"
#include "support/ltspice_netlist.h"
#include "support/ngspice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace tx {
namespace {

using Type = ActiveFilterType;

FilterCircuit designed(Type type, ActiveTopology topology, double fc, double bandwidth = 0) {
    FilterCircuit c = activeStages();
    const double start = 10 / fc * 1e-6;
    const auto e24 = test::e24Values();
    if (type == Type::LowPass) designActiveLowPass(c, start, fc, stageCoefficients(topology), e24);
    if (type == Type::HighPass) designActiveHighPass(c, start, fc, stageCoefficients(topology), e24);
    if (type == Type::BandPass) designActiveBandPass(c, start, fc, bandwidth, topology, e24);
    return c;
}

// One stage from node `in` to node `out`: the elements named as in the designer (R11 ...),
// unity-gain buffers for the Sallen-Key stages, a very high gain for the multiple-feedback one.
std::string stageNetlist(const FilterCircuit& c, Type type, char stage, const std::string& in, const std::string& out) {
    const auto part = [&](char kind, char position, const std::string& from, const std::string& to) {
        const std::string name{kind, stage, position};
        return name + " " + from + " " + to + " " + test::spiceValue(c.value(name)) + "\n";
    };
    const std::string a = std::string("a") + stage, p = std::string("p") + stage, e = std::string("E") + stage;
    switch (type) {
        case Type::LowPass:  // R1, R2 in series to +, C1 junction to output, C2 + to ground
            return part('R', '1', in, a) + part('R', '2', a, p) + part('C', '1', a, out) + part('C', '2', p, "0") + e +
                   " " + out + " 0 " + p + " 0 1\n";
        case Type::HighPass:  // C1, C2 in series to +, R1 junction to output, R2 + to ground
            return part('C', '1', in, a) + part('C', '2', a, p) + part('R', '1', a, out) + part('R', '2', p, "0") + e +
                   " " + out + " 0 " + p + " 0 1\n";
        case Type::BandPass:  // R1 in, R2 to ground, C1 to output, C2 to -, R3 - to output
            return part('R', '1', in, a) + part('R', '2', a, "0") + part('C', '1', a, out) + part('C', '2', a, p) +
                   part('R', '3', p, out) + e + " " + out + " 0 0 " + p + " 1e9\n";
    }
    return {};
}

// Rows of (frequency, dB at the output) from ngspice; empty when it is not installed.
std::vector<test::SpiceRow> simulate(const std::string& name, const FilterCircuit& c, Type type,
                                     const std::string& analysis) {
    const std::string netlist =
        "V1 in 0 DC 0 AC 1\n" + stageNetlist(c, type, '1', "in", "mid") + stageNetlist(c, type, '2', "mid", "out");
    return test::runNgspice(name, netlist, analysis, "vdb(out)").value_or(std::vector<test::SpiceRow>{});
}

double simulatedDbAt(const std::string& name, const FilterCircuit& c, Type type, double f) {
    const std::string hz = test::spiceValue(f);
    const auto rows = simulate(name, c, type, "ac lin 1 " + hz + " " + hz);
    return rows.empty() ? NAN : rows.front().at(1);
}

TEST(ActiveFilterSpice, CurveIsTheDesignedCircuitsResponse) {
    // Every topology of each type (band pass: its two prototypes), a decade either side.
    for (Type type : {Type::LowPass, Type::HighPass, Type::BandPass}) {
        for (int t = 0; t < kActiveTopologyCount; ++t) {
            const auto topology = static_cast<ActiveTopology>(t);
            if (type == Type::BandPass && t > 1) continue;
            const FilterCircuit c = designed(type, topology, 1000, 400);
            const auto rows =
                simulate("active" + std::to_string(int(type)) + std::to_string(t), c, type, "ac dec 4 100 10000");
            if (rows.empty()) GTEST_SKIP() << "ngspice is not installed";
            ASSERT_EQ(rows.size(), 9u);
            for (const test::SpiceRow& row : rows)
                EXPECT_NEAR(activeGainDb(c, type, row[0]), row[1], 0.05) << int(type) << " " << t << " " << row[0];
        }
    }
}

TEST(ActiveFilterSpice, ButterworthLowAndHighPassAgainstTheIdealResponse) {
    // 1 / (1 + (f/fc)^8) and its high-pass dual. The high pass is exact; the low pass's
    // snapped C12 and C22 (8.2 nF for 8.536, 1.5 nF for 1.465) cost up to 0.3 dB.
    const FilterCircuit hp = designed(Type::HighPass, ActiveTopology::Butterworth, 1000);
    const FilterCircuit lp = designed(Type::LowPass, ActiveTopology::Butterworth, 1000);
    const auto hpRows = simulate("hp_ideal", hp, Type::HighPass, "ac dec 4 250 4000");
    const auto lpRows = simulate("lp_ideal", lp, Type::LowPass, "ac dec 4 250 4000");
    if (hpRows.empty() || lpRows.empty()) GTEST_SKIP() << "ngspice is not installed";
    for (const test::SpiceRow& row : hpRows)
        EXPECT_NEAR(row[1], -10 * std::log10(1 + std::pow(1000 / row[0], 8)), 0.05) << row[0];
    for (const test::SpiceRow& row : lpRows)
        EXPECT_NEAR(row[1], -10 * std::log10(1 + std::pow(row[0] / 1000, 8)), 0.3) << row[0];
}

TEST(ActiveFilterSpice, BandPassIsCentredWithGeometricBandEdges) {
    // The Butterworth example (1000 Hz, bandwidth 1000 Hz) and a narrow one (Q = 20).
    for (const auto& [fc, bw] : {std::pair{1000.0, 1000.0}, std::pair{10000.0, 500.0}}) {
        const FilterCircuit c = designed(Type::BandPass, ActiveTopology::Butterworth, fc, bw);
        const double lower = std::sqrt(fc * fc + bw * bw / 4) - bw / 2;
        const double centre = simulatedDbAt("bp_centre", c, Type::BandPass, fc);
        if (std::isnan(centre)) GTEST_SKIP() << "ngspice is not installed";
        EXPECT_NEAR(centre, 0, 0.05) << fc;
        EXPECT_NEAR(simulatedDbAt("bp_lower", c, Type::BandPass, lower), -3.01, 0.1) << fc;
        EXPECT_NEAR(simulatedDbAt("bp_upper", c, Type::BandPass, lower + bw), -3.01, 0.1) << fc;
    }
}

TEST(ActiveFilterSpice, ShippedSchematicsAreWiredAsDesigned) {
    // Each LTspice schematic filled with a design's values (as exported: 17.2K, 8.20n) simulates
    // as the designed stages do; every placeholder is filled.
    const struct {
        const char* file;
        Type type;
    } files[] = {{"activelp.asc", Type::LowPass}, {"activehp.asc", Type::HighPass}, {"activebp.asc", Type::BandPass}};
    for (const auto& f : files) {
        std::ifstream in(f.file);
        ASSERT_TRUE(in) << f.file << " is not in the working folder";
        std::ostringstream text;
        text << in.rdbuf();
        const FilterCircuit c = designed(f.type, ActiveTopology::Butterworth, 1000, 1000);
        const std::string filled = fillTemplate(text.str(), ltspiceReplacements(c));
        EXPECT_EQ(filled.find('%'), std::string::npos) << f.file;
        EXPECT_NE(filled.find("!.ac dec 100 1 1Meg"), std::string::npos) << f.file;
        EXPECT_NE(filled.find("!.lib opamp.sub"), std::string::npos) << f.file;
        const std::string netlist = test::netlistFromSchematic(filled);
        const auto rows = test::runNgspice(std::string("shipped_") + f.file, netlist, "ac dec 4 100 10000", "vdb(out)");
        if (!rows) GTEST_SKIP() << "ngspice is not installed";
        ASSERT_EQ(rows->size(), 9u);
        for (const test::SpiceRow& row : *rows)
            EXPECT_NEAR(row[1], activeGainDb(c, f.type, row[0]), 0.1) << f.file << " " << row[0];
    }
}

// The diplexer between terminations R: a 2 V source behind R into the common port, each
// branch loaded with R; nodes "in", "lp" and "hp" (0 dB: the load receives the available power).
std::string diplexerNetlist(const FilterCircuit& d, int poles) {
    const auto v = [&](const std::string& name) { return test::spiceValue(d.value(name)); };
    const std::string r = test::spiceValue(d.termination);
    std::string net = "V1 src 0 DC 0 AC 2\nRS src in " + r + "\n";
    std::string lp = "in", hp = "in";
    for (int i = 1; i <= poles; ++i) {
        const std::string n = std::to_string(i), l = "L" + n, c = "C" + n;
        if (i % 2 == 1) {  // series: L in the low-pass branch, C in the high-pass branch
            const std::string lpNext = i == poles ? "lp" : "l" + n, hpNext = i == poles ? "hp" : "h" + n;
            net += l + " " + lp + " " + lpNext + " " + v(l) + "\n" + c + " " + hp + " " + hpNext + " " + v(c) + "\n";
            lp = lpNext;
            hp = hpNext;
        } else {  // shunt: C in the low-pass branch, L in the high-pass branch
            net += c + " " + lp + " 0 " + v(c) + "\n" + l + " " + hp + " 0 " + v(l) + "\n";
        }
    }
    return net + "RL1 lp 0 " + r + "\nRL2 hp 0 " + r + "\n";
}

TEST(DiplexerSpice, BranchesAreButterworthAndTheCommonPortIsMatched) {
    for (int poles : {3, 5, 7, 9}) {
        DiplexerCoefficients g;
        g.fill(1.0);
        const std::vector<double> prototype = diplexerPrototype(poles);
        std::copy(prototype.begin(), prototype.end(), g.begin());
        const FilterCircuit d = designDiplexer(g, 7, 50);
        // 4 ... 10 MHz in steps of 0.5 MHz, the corner among them.
        const auto rows = test::runNgspice("diplexer" + std::to_string(poles), diplexerNetlist(d, poles),
                                           "ac lin 13 4e6 10e6", "vdb(in) vdb(lp) vdb(hp)");
        if (!rows) GTEST_SKIP() << "ngspice is not installed";
        ASSERT_EQ(rows->size(), 13u);
        for (const test::SpiceRow& row : *rows) {
            const double x = row[0] / 7e6;  // frequency, then vdb(in), vdb(lp), vdb(hp)
            EXPECT_NEAR(row[1], 0, 0.05) << poles << " poles, " << row[0];
            EXPECT_NEAR(row[2], -10 * std::log10(1 + std::pow(x, 2 * poles)), 0.2) << poles << " poles, " << row[0];
            EXPECT_NEAR(row[3], -10 * std::log10(1 + std::pow(1 / x, 2 * poles)), 0.2) << poles << " poles, " << row[0];
        }
        EXPECT_NEAR((*rows)[6][2], -3.01, 0.05) << poles;
        EXPECT_NEAR((*rows)[6][3], -3.01, 0.05) << poles;
    }
}

}  // namespace
}  // namespace tx
