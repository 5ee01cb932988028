// The active filters and the diplexer checked against an independent circuit simulation
// (ngspice, when installed): the op-amp stages wired as designed with ideal amplifiers, and
// the diplexer's two ladders between resistive terminations.
#include "core/filters/active_filter_design.h"
#include "core/filters/active_response.h"
#include "core/filters/active_value_text.h"
#include "core/filters/diplexer_design.h"
#include "core/filters/ltspice_template.h"

#include "core/e24_values.h"
#include "support/ltspice_netlist.h"
#include "support/ngspice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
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
    // 1 / (1 + (f/fc)^8) and its high-pass dual, to the table's four digits: the low pass's
    // resistors follow its snapped C12 and C22 (8.2 nF for 8.536, 1.3 nF for 1.465).
    const FilterCircuit hp = designed(Type::HighPass, ActiveTopology::Butterworth, 1000);
    const FilterCircuit lp = designed(Type::LowPass, ActiveTopology::Butterworth, 1000);
    const auto hpRows = simulate("hp_ideal", hp, Type::HighPass, "ac dec 4 250 4000");
    const auto lpRows = simulate("lp_ideal", lp, Type::LowPass, "ac dec 4 250 4000");
    if (hpRows.empty() || lpRows.empty()) GTEST_SKIP() << "ngspice is not installed";
    for (const test::SpiceRow& row : hpRows)
        EXPECT_NEAR(row[1], -10 * std::log10(1 + std::pow(1000 / row[0], 8)), 0.05) << row[0];
    for (const test::SpiceRow& row : lpRows)
        EXPECT_NEAR(row[1], -10 * std::log10(1 + std::pow(row[0] / 1000, 8)), 0.05) << row[0];
}

// The circuit as the grid shows it, each value read back from its text ("21.49 KΩ", "8.20 nF").
FilterCircuit asShown(FilterCircuit c) {
    for (FilterElement& e : c.elements) {
        const double v = static_cast<double>(e.value);
        const std::string text = e.kind == ElementKind::Capacitor ? activeCapacitanceText(v) : activeResistanceText(v);
        const size_t blank = text.find(' ');
        const char unit = text.at(blank + 1);
        const double scale = unit == 'p' ? 1e-12 : unit == 'n' ? 1e-9 : unit == 'u' ? 1e-6 : unit == 'K' ? 1e3 : 1;
        e.value = std::stod(text.substr(0, blank)) * scale;
    }
    return c;
}

// The prototype 1 / ((1 + a1 p + b1 p^2)(1 + a2 p + b2 p^2)) in dB at x = f / FC, p = jx for the
// low pass and 1 / (jx) for the high pass.
double prototypeDb(const StageCoefficients& k, Type type, double x) {
    const std::complex<double> p =
        type == Type::LowPass ? std::complex<double>(0, x) : 1.0 / std::complex<double>(0, x);
    const std::complex<double> h = 1.0 / ((1.0 + k.a1 * p + k.b1 * p * p) * (1.0 + k.a2 * p + k.b2 * p * p));
    return 20 * std::log10(std::abs(h));
}

// dB at f from a logarithmic sweep, interpolated linearly in log f.
double dbAt(const std::vector<test::SpiceRow>& rows, double f) {
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i][0] < f) continue;
        const double t = std::log(f / rows[i - 1][0]) / std::log(rows[i][0] / rows[i - 1][0]);
        return rows[i - 1][1] + t * (rows[i][1] - rows[i - 1][1]);
    }
    return NAN;
}

// Where the gain crosses the half-power level: the low pass's first crossing going up in
// frequency, the high pass's last; interpolated in log f.
double halfPowerFrequency(const std::vector<test::SpiceRow>& rows, Type type) {
    const double level = -10 * std::log10(2.0);
    for (size_t n = 1; n < rows.size(); ++n) {
        const size_t i = type == Type::LowPass ? n : rows.size() - n;
        const test::SpiceRow &a = rows[i - 1], &b = rows[i];
        if ((a[1] - level) * (b[1] - level) > 0) continue;
        return a[0] * std::pow(b[0] / a[0], (level - a[1]) / (b[1] - a[1]));
    }
    return NAN;
}

// Each stage designed for its own corner and quality (T. Kugelstadt, "Active filter design
// techniques", ch. 16 of R. Mancini (ed.), Op Amps For Everyone, Texas Instruments 2002): built
// from the values the grid shows, every topology is 3 dB down at the corner, peaks by exactly its
// ripple and follows its prototype. Tuning both stages to the corner with Q = 1/a put the Bessel
// corner at 0.68 FC and made the 3 dB Chebyshev peak by 7.5 dB.
TEST(ActiveFilterSpice, LowAndHighPassMeetTheirPrototypes) {
    const double ripples[kActiveTopologyCount] = {0, 0, 0.5, 1, 2, 3};
    for (Type type : {Type::LowPass, Type::HighPass}) {
        for (int t = 0; t < kActiveTopologyCount; ++t) {
            for (double fc : {1000.0, 20000.0}) {
                const auto topology = static_cast<ActiveTopology>(t);
                const FilterCircuit c = asShown(designed(type, topology, fc));
                const std::string name =
                    "proto" + std::to_string(int(type)) + std::to_string(t) + std::to_string(int(fc));
                const auto rows = simulate(
                    name, c, type, "ac dec 500 " + test::spiceValue(fc / 100) + " " + test::spiceValue(fc * 100));
                if (rows.empty()) GTEST_SKIP() << "ngspice is not installed";
                const std::string which = activeTopologyNames()[t] + (type == Type::LowPass ? " low" : " high") +
                                          " pass at " + std::to_string(int(fc)) + " Hz";
                EXPECT_NEAR(halfPowerFrequency(rows, type) / fc, 1, 0.01) << which;
                double peak = -1000;
                for (const test::SpiceRow& row : rows) peak = std::max(peak, row[1]);
                EXPECT_NEAR(peak, ripples[t], 0.05) << which;
                for (double x : {0.5, 1.0, 2.0})
                    EXPECT_NEAR(dbAt(rows, x * fc), prototypeDb(stageCoefficients(topology), type, x), 0.1)
                        << which << ", " << x << " FC";
            }
        }
    }
}

TEST(ActiveFilterSpice, BandPassIsCentredWithGeometricBandEdges) {
    // Bessel and Butterworth from the widest band the stages make (Q = 0.8) to Q = 50, the
    // stages' quality Q (1 + alpha^2) b / (alpha a) (T. Kugelstadt, "Active filter design
    // techniques", Op Amps For Everyone, Texas Instruments 2002).
    for (ActiveTopology topology : {ActiveTopology::Butterworth, ActiveTopology::Bessel}) {
        for (const double q : {0.8, 1.0, 5.0, 20.0, 50.0}) {
            const double fc = 10000, bw = fc / q;
            const FilterCircuit c = designed(Type::BandPass, topology, fc, bw);
            const double lower = std::sqrt(fc * fc + bw * bw / 4) - bw / 2;
            const double centre = simulatedDbAt("bp_centre", c, Type::BandPass, fc);
            if (std::isnan(centre)) GTEST_SKIP() << "ngspice is not installed";
            EXPECT_NEAR(centre, 0, 0.05) << int(topology) << " Q " << q;
            EXPECT_NEAR(simulatedDbAt("bp_lower", c, Type::BandPass, lower), -3.01, 0.1) << int(topology) << " Q " << q;
            EXPECT_NEAR(simulatedDbAt("bp_upper", c, Type::BandPass, lower + bw), -3.01, 0.1)
                << int(topology) << " Q " << q;
        }
    }
}

TEST(ActiveFilterSpice, ShippedSchematicsAreWiredAsDesigned) {
    // Each LTspice schematic filled with a design's values (as exported: 21.49K, 8.200n) simulates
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

// The exported narrow band pass, read back from its schematic and simulated in ngspice, keeps its
// centre: three-digit resistors ("33.3K") moved the narrow stages off it.
TEST(ActiveFilterSpice, ExportedBandPassKeepsItsLossAtTheCentre) {
    std::ifstream in("activebp.asc");
    ASSERT_TRUE(in) << "activebp.asc is not in the working folder";
    std::ostringstream text;
    text << in.rdbuf();
    for (ActiveTopology topology : {ActiveTopology::Butterworth, ActiveTopology::Bessel}) {
        for (const double q : {1.0, 20.0, 50.0}) {
            const double fc = 10000;
            const FilterCircuit c = designed(Type::BandPass, topology, fc, fc / q);
            const std::string netlist = test::netlistFromSchematic(fillTemplate(text.str(), ltspiceReplacements(c)));
            const std::string hz = test::spiceValue(fc);
            const auto rows = test::runNgspice("exported_bp", netlist, "ac lin 1 " + hz + " " + hz, "vdb(out)");
            if (!rows) GTEST_SKIP() << "ngspice is not installed";
            EXPECT_NEAR(rows->at(0).at(1), activeGainDb(c, Type::BandPass, fc), 0.05) << int(topology) << " Q " << q;
        }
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
