// The ladder response sweep: its frequencies, the loss/SWR relations, the 3 dB searches,
// the division-by-zero failures, and the loss and SWR of the terminated ladders checked
// against an independent circuit simulation (ngspice, when installed).
#include "core/filters/ladder_response.h"
#include "core/circuits/circuit.h"
#include "core/complex/complex.h"
#include "core/filters/bandpass_design.h"
#include "core/filters/component_value.h"
#include "core/filters/elliptic_design.h"
#include "core/filters/lowpass_design.h"
#include "core/filters/ltspice_template.h"

#include "support/ltspice_netlist.h"
#include "support/ngspice.h"
#include "support/spice_netlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace tx {
namespace {

FilterCircuit lowPassAt(LowPassType type, long double megahertz, int ripple = 1) {
    LowPassDesign d;
    d.g = lowPassCoefficients(type, ripple);
    setLowPassFrequency(d, megahertz);
    designLowPass(d);
    return d.circuit;
}

FilterCircuit lowPassAt14MHz(LowPassType type, int ripple = 1) { return lowPassAt(type, 14, ripple); }

FilterCircuit ellipticAt(long double hz, long double ohms) {
    return designElliptic(ellipticCoefficients(1, 2), hz, ohms);
}

FilterCircuit butterworthBandPass() {
    return designBandPass(bandPassFamilyCoefficients(BandPassFamily::Butterworth), 50, 14e6, 1e6);
}

const TFrec& at(const ResponseList& list, double megahertz) {
    return list.at(static_cast<size_t>(std::lround((megahertz - 1) * 100)));
}

TEST(LadderResponse, SweepsOneToThirtyMegahertzInTenKilohertzSteps) {
    ResponseList list{{0, 0, 0, 0, 0, 0}};  // replaced by the analysis
    analyseLadder(lowPassAt14MHz(LowPassType::Butterworth), list);
    ASSERT_EQ(list.size(), 2901u);
    for (size_t i = 0; i < list.size(); ++i) {
        ASSERT_NEAR(list[i].Frequency, 1.0 + 0.01 * i, 1e-9) << i;
        ASSERT_EQ(list[i].delay, 0);
    }
    EXPECT_EQ(list.back().Frequency, 30.0);
}

// A span around a design (0.5x to 2x) is the same analysis at 2,901 points spread evenly over
// it; where a point falls on the standard sweep's 10 kHz grid (8 MHz, 580 steps of 15 MHz / 2900
// from 5 MHz) it agrees with it. Back on the standard span the sweep is the standard one again.
TEST(LadderResponse, ASpanAroundTheDesignIsTheSameAnalysisOnThatSpan) {
    const FilterCircuit bandPass =
        designBandPass(bandPassFamilyCoefficients(BandPassFamily::Butterworth), 50, 10e6, 1e6);
    ResponseList standard, around, again;
    analyseLadder(bandPass, standard);
    analyseLadder(bandPass, around, nullptr, {}, spanAround(10e6));
    analyseLadder(bandPass, again);
    ASSERT_EQ(around.size(), 2901u);
    EXPECT_DOUBLE_EQ(around.front().Frequency, 5.0);
    EXPECT_DOUBLE_EQ(around.back().Frequency, 20.0);
    EXPECT_NEAR(around[580].Frequency, 8.0, 1e-9);
    EXPECT_NEAR(around[580].loss, at(standard, 8).loss, 1e-9);
    EXPECT_NEAR(around[580].swr, at(standard, 8).swr, 1e-9);
    ASSERT_EQ(again.size(), standard.size());
    EXPECT_EQ(again.back().Frequency, 30.0);
    EXPECT_EQ(again[1234].loss, standard[1234].loss);
}

TEST(LadderResponse, LossSwrAndReflectionOfTheLowPassLadders) {
    ResponseList lowPass, elliptic;
    analyseLadder(lowPassAt14MHz(LowPassType::Butterworth), lowPass);
    analyseLadder(ellipticAt(14e6, 50), elliptic);
    for (const ResponseList* list : {&lowPass, &elliptic}) {
        // Far below the cut-off the terminated ladder passes the available power.
        EXPECT_NEAR(list->front().loss, 0, 0.05);
        EXPECT_LT(list->front().swr, 1.25);
        for (const TFrec& r : *list) {
            ASSERT_TRUE(r.reflection > 0 && r.reflection < 1) << r.Frequency;
            ASSERT_NEAR(r.swr, std::min(10.0, (1 + r.reflection) / (1 - r.reflection)), 1e-9) << r.Frequency;
            // A lossless ladder passes what it does not reflect: |S21|^2 + |S11|^2 = 1.
            ASSERT_NEAR(std::pow(10.0, r.loss / 10) + r.reflection * r.reflection, 1, 1e-9) << r.Frequency;
        }
        EXPECT_LT(list->back().loss, -20);  // deep in the stop band, nearly all reflected
        EXPECT_EQ(list->back().swr, 10);
    }
}

TEST(LadderResponse, TheDesignedButterworthIsThreeDecibelsDownAtItsDesignFrequency) {
    ResponseList list;
    analyseLadder(lowPassAt14MHz(LowPassType::Butterworth), list);
    EXPECT_NEAR(at(list, 14).loss, -3.01, 0.02);
    EXPECT_EQ(lowPassCutoff(list), 14.0);
}

TEST(LadderResponse, BandPassLossIsNeverAGainItsSwrCapIs15AndItShowsNoReflection) {
    std::mt19937_64 random(7);
    ResponseList lossy, lossless;
    analyseLadder(butterworthBandPass(), lossy, &random);
    analyseLadder(butterworthBandPass(), lossless);
    ASSERT_EQ(lossy.size(), 2901u);
    for (const TFrec& r : lossy) {
        ASSERT_LE(r.loss, 0);
        ASSERT_EQ(r.reflection, 0);
        ASSERT_TRUE(r.swr >= 1 && r.swr <= 15) << r.Frequency;
    }
    EXPECT_EQ(lossy.front().swr, 15);
    // At the centre every resonator resonates: matched, and lossless without element loss;
    // the shunt tanks' milliohms cost about 0.1 dB.
    EXPECT_NEAR(at(lossless, 14).loss, 0, 1e-9);
    EXPECT_NEAR(at(lossless, 14).swr, 1, 1e-6);
    EXPECT_NEAR(at(lossy, 14).loss, -0.1, 0.1);
}

// Every family of the three designers, at 14 MHz (the band-pass 1 MHz wide): a passive
// ladder between its terminations never delivers more than the available power.
TEST(LadderResponse, NoDesignShowsGain) {
    std::vector<FilterCircuit> designs;
    for (LowPassType type : {LowPassType::Butterworth, LowPassType::Bessel}) designs.push_back(lowPassAt14MHz(type));
    for (int ripple = 0; ripple < 3; ++ripple) {
        designs.push_back(lowPassAt14MHz(LowPassType::Chebyshev, ripple));
        designs.push_back(designBandPass(bandPassChebyshevCoefficients(ripple), 50, 14e6, 1e6));
        for (int depth = 0; depth < 3; ++depth)
            designs.push_back(designElliptic(ellipticCoefficients(ripple, depth), 14e6, 50));
    }
    for (BandPassFamily family : {BandPassFamily::Butterworth, BandPassFamily::Bessel})
        designs.push_back(designBandPass(bandPassFamilyCoefficients(family), 50, 14e6, 1e6));
    designs.push_back(designConstantK(50, 14e6, 1e6));
    designs.push_back(designElliptic(ellipticOptimalCoefficients(), 14e6, 50));
    for (size_t d = 0; d < designs.size(); ++d) {
        ResponseList list;
        analyseLadder(designs[d], list);
        for (const TFrec& r : list) ASSERT_LE(r.loss, 0.01) << "design " << d << " at " << r.Frequency << " MHz";
    }
}

// The sweep, point after point, in plain TComplex arithmetic: what analyseLadder() must give
// bit for bit however it arranges its work.
ResponseList pointByPoint(const FilterCircuit& c, std::mt19937_64* random = nullptr) {
    using Placement = LadderBranch::Placement;
    ResponseList list;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const TComplex r = TComplex::From(static_cast<double>(c.termination), 0), y = TComplex::Inverse(r);
    const bool bandPass = c.topology == FilterTopology::BandPassLadder;
    std::vector<TComplex> z(c.elements.size()), x(c.ladder.size());
    for (long double f = 1000000; f <= 30000000; f += 10000) {
        const long double w = 6.283185307179586477L * f;
        for (size_t i = 0; i < z.size(); ++i) {
            const FilterElement& e = c.elements[i];
            const double loss = random ? uniform(*random) / 1000 : 0;
            z[i] = TComplex::From(
                loss, static_cast<double>(e.kind == ElementKind::Capacitor ? -1 / (w * e.value) : w * e.value));
        }
        for (size_t i = 0; i < x.size(); ++i) {
            const LadderBranch& b = c.ladder[i];
            const bool series = b.placement == Placement::Series;
            if (b.form == LadderBranch::Form::Single) x[i] = series ? z[b.first] : TComplex::Inverse(z[b.first]);
            if (b.form == LadderBranch::Form::SeriesPair)
                x[i] = series ? z[b.second] + z[b.first] : TComplex::Inverse(z[b.second] + z[b.first]);
            if (b.form == LadderBranch::Form::ParallelPair)
                x[i] = series ? (z[b.first] * z[b.second]) / (z[b.first] + z[b.second])
                              : TComplex::Inverse(z[b.first]) + TComplex::Inverse(z[b.second]);
        }
        // Continuant over the merged series and shunt terms, source resistance first.
        TComplex before = TComplex::From(0, 0), last = TComplex::From(1, 0), pending = r;
        bool pendingIsSeries = true;
        const auto step = [&](const TComplex& term) {
            const TComplex next = before + last * term;
            before = last, last = next;
        };
        for (size_t i = 0; i < x.size(); ++i) {
            const bool series = c.ladder[i].placement == Placement::Series;
            if (series == pendingIsSeries) {
                pending = pending + x[i];
                continue;
            }
            step(pending);
            pending = x[i], pendingIsSeries = series;
        }
        if (pendingIsSeries)
            step(pending), step(y);
        else
            step(pending + y);
        // The reflection from the input admittance I / V, folding V and I from a load voltage of 1:
        // Gamma = (1 - R Yin) / (1 + R Yin) = (V - R I) / (V + R I).
        TComplex voltage = TComplex::From(1, 0), current = y;
        for (size_t i = x.size(); i-- > 0;) {
            if (c.ladder[i].placement == Placement::Shunt)
                current = current + x[i] * voltage;
            else
                voltage = voltage + x[i] * current;
        }
        double loss = -20 * std::log10(last.Z / 2);
        if (bandPass && loss > 0) loss = -loss;
        const double gamma = ((voltage - r * current) / (voltage + r * current)).Z, cap = bandPass ? 15 : 10;
        const double swr = gamma >= 1 ? cap : std::min((1 + gamma) / (1 - gamma), cap);
        const double reflection = bandPass ? 0 : (gamma >= 1 || gamma <= 0) ? 0.99 : gamma;
        list.push_back({static_cast<double>(f / 1000000), loss, swr, 0, last, reflection});
    }
    return list;
}

TEST(LadderResponse, EveryPointIsExactlyItsOwnTComplexArithmetic) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    struct Case {
        const char* name;
        FilterCircuit circuit;
        bool lossy;
    };
    const Case cases[] = {{"low-pass", lowPassAt14MHz(LowPassType::Chebyshev, 2), false},
                          {"elliptic", ellipticAt(7e6, 75), false},
                          {"band-pass", butterworthBandPass(), true},
                          {"constant-k band-pass", designConstantK(50, 3.6e6, 0.2e6), true}};
    for (const Case& c : cases) {
        std::mt19937_64 a(11), b(11);
        ResponseList list;
        analyseLadder(c.circuit, list, c.lossy ? &a : nullptr);
        const ResponseList expected = pointByPoint(c.circuit, c.lossy ? &b : nullptr);
        ASSERT_EQ(list.size(), expected.size()) << c.name;
        for (size_t i = 0; i < list.size(); ++i) {
            const TFrec &got = list[i], &want = expected[i];
            ASSERT_TRUE(bits(got.Frequency) == bits(want.Frequency) && bits(got.loss) == bits(want.loss) &&
                        bits(got.swr) == bits(want.swr) && bits(got.phase()) == bits(want.phase()) &&
                        bits(got.reflection) == bits(want.reflection))
                << c.name << " at " << want.Frequency << " MHz: loss " << got.loss << " / " << want.loss << ", phase "
                << got.phase() << " / " << want.phase();
        }
    }
}

TEST(LadderResponse, ThreeDecibelSearches) {
    const auto listOf = [](std::initializer_list<double> losses) {
        ResponseList list;
        double f = 1;
        for (double loss : losses) list.push_back({f++, loss, 1, 0, 0, 0.5});
        return list;
    };
    const ResponseList inWindow = listOf({-1, -2.99, -3.05, -3.5});
    EXPECT_EQ(lowPassCutoff(inWindow), 3);
    EXPECT_EQ(ellipticCutoff(inWindow), 3);
    // A jump over the window: the elliptic search finds nothing, the low-pass one does.
    const ResponseList jump = listOf({-2.9, -3.1, -3.05});
    EXPECT_EQ(lowPassCutoff(jump), 2);
    EXPECT_EQ(ellipticCutoff(jump), 3);
    const ResponseList never = listOf({-1, -2, -2.5});
    EXPECT_FALSE(lowPassCutoff(never));
    EXPECT_FALSE(ellipticCutoff(never));
}

TEST(LadderResponse, DivisionByZeroStopsTheSweep) {
    ResponseList list;
    FilterCircuit zeroLoad = lowPassAt14MHz(LowPassType::Butterworth);
    zeroLoad.termination = 0;
    EXPECT_THROW(analyseLadder(zeroLoad, list), ComplexDivisionByZero);

    std::mt19937_64 random(1);
    FilterCircuit bandPass = butterworthBandPass();
    bandPass.termination = 0;
    EXPECT_THROW(analyseLadder(bandPass, list, &random), ComplexDivisionByZero);

    // L1 || C2 resonating exactly at 10 MHz, a sweep frequency: the points below stay.
    FilterCircuit trap = ellipticAt(14e6, 50);
    const long double l1 = 1e-6L, w = 6.283185307179586477L * 10e6L;
    trap.elements[1].value = l1;
    trap.elements[2].value = 1 / (w * w * l1);
    EXPECT_THROW(analyseLadder(trap, list), ComplexDivisionByZero);
    EXPECT_EQ(list.size(), 900u);
}

// A shunt 50-ohm resistor between negative 100-ohm terminations: the voltage ratio is 0 at every
// point (an infinite gain, no division), and so is the divisor of the input reflection.
FilterCircuit zeroSourceVoltage() {
    FilterCircuit c;
    c.topology = FilterTopology::LowPassLadder;
    c.termination = -100;
    c.elements = {{"R1", ElementKind::Resistor, 50}};
    c.ladder = {{LadderBranch::Placement::Shunt, LadderBranch::Form::Single, 0, -1}};
    return c;
}

// What runs between the two stages sees every point's loss as the finished sweep has it; a
// throw in the first stage skips it, a throw only in the second comes after it.
TEST(LadderResponse, TheCallerSeesEveryLossBeforeTheReflectionsAreDone) {
    ResponseList list;
    std::vector<double> seen;
    const auto keepLosses = [&](const ResponseList& losses) {
        for (const TFrec& r : losses) seen.push_back(r.loss);
    };
    analyseLadder(lowPassAt14MHz(LowPassType::Chebyshev), list, nullptr, keepLosses);
    ASSERT_EQ(seen.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) ASSERT_EQ(seen[i], list[i].loss) << i;

    FilterCircuit trap = ellipticAt(14e6, 50);  // L1 || C2 resonating at 10 MHz, in series
    const long double l1 = 1e-6L, w = 6.283185307179586477L * 10e6L;
    trap.elements[1].value = l1;
    trap.elements[2].value = 1 / (w * w * l1);
    seen.clear();
    EXPECT_THROW(analyseLadder(trap, list, nullptr, keepLosses), ComplexDivisionByZero);
    EXPECT_TRUE(seen.empty());

    EXPECT_THROW(analyseLadder(zeroSourceVoltage(), list, nullptr, keepLosses), ComplexDivisionByZero);
    EXPECT_EQ(seen.size(), static_cast<size_t>(kSweepPoints));
    EXPECT_TRUE(list.empty());
}

TEST(LadderResponse, AShuntResonatorAtResonanceIsNoDivisionByZero) {
    FilterCircuit bandPass = butterworthBandPass();
    const long double l2 = bandPass.value("L2"), w = 6.283185307179586477L * 14e6L;
    bandPass.elements[2].value = 1 / (w * w * l2);  // C2 tuned exactly to the 14 MHz point
    ResponseList list;
    ASSERT_NO_THROW(analyseLadder(bandPass, list));
    EXPECT_TRUE(std::isfinite(at(list, 14).loss));
    EXPECT_TRUE(std::isfinite(at(list, 14).swr));
}

// The Bessel low-pass at 4.3 MHz has a stop-band anti-resonance where |Zin| exceeds 1 Mohm
// (|Yin|^2 below 1e-12): inverting Yin there used to stop the sweep with "Division by zero". From
// the admittance, Gamma = (1 - R Yin) / (1 + R Yin) (D. M. Pozar, Microwave Engineering, 4th ed.,
// 2012, section 2.3) is merely near 1, and a lossless ladder still passes what it does not reflect.
TEST(LadderResponse, AHighInputImpedanceIsNoDivisionByZero) {
    ResponseList list;
    ASSERT_NO_THROW(analyseLadder(lowPassAt(LowPassType::Bessel, 4.3L), list));
    ASSERT_EQ(list.size(), static_cast<size_t>(kSweepPoints));
    double highest = 0;
    for (const TFrec& r : list) {
        ASSERT_NEAR(std::pow(10.0, r.loss / 10) + r.reflection * r.reflection, 1, 1e-6) << r.Frequency;
        highest = std::max(highest, r.reflection);
    }
    EXPECT_GT(highest, 0.999999);
}

// ---- Independent check with ngspice: the same ladder between its terminations. ----

// The elements of each ladder from node "in" to node "out", from its circuit.
std::string ladderNetlist(const FilterCircuit& c) { return test::spiceElements(circuitFromLadder(c), c.frequency); }

// One frequency point of a simulated ladder: the transducer gain 20 log10 |2 V(out) / V(src)|
// and the impedance at its input.
struct SpicePoint {
    double frequency, gainDb;
    std::complex<double> zin;
};

// Drives the ladder from a 1 V source through RS = R into RL = R; empty when ngspice is not
// installed.
std::vector<SpicePoint> simulate(const std::string& name, const std::string& ladder, long double r,
                                 const std::string& analysis) {
    const std::string ohms = test::spiceValue(r);
    const auto rows = test::runNgspice(
        name, "V1 src 0 AC 1\nRS src in " + ohms + "\n" + ladder + "RL out 0 " + ohms + "\n", analysis, "v(in) v(out)");
    std::vector<SpicePoint> points;
    if (!rows) return points;
    for (const auto& row : *rows) {
        const std::complex<double> in(row.at(1), row.at(2)), out(row.at(3), row.at(4));
        // The current through RS is (1 - V(in)) / R.
        points.push_back({row.at(0), 20 * std::log10(2 * std::abs(out)), static_cast<double>(r) * in / (1.0 - in)});
    }
    return points;
}

// The program's loss within 0.01 dB and its SWR within 1 % of what the simulated input
// impedance gives, at a handful of frequencies across the sweep.
void expectAgreement(const FilterCircuit& circuit, const std::string& name, const std::string& ladder) {
    const auto spice = simulate(name, ladder, circuit.termination, "ac lin 2901 1e6 30e6");
    if (spice.empty()) GTEST_SKIP() << "ngspice is not installed";
    ResponseList list;
    analyseLadder(circuit, list);
    ASSERT_EQ(spice.size(), list.size());
    const double cap = circuit.topology == FilterTopology::BandPassLadder ? 15 : 10;
    for (size_t i : {0, 400, 900, 1250, 1300, 1350, 1700, 2200, 2900}) {
        const SpicePoint& s = spice[i];
        EXPECT_NEAR(list[i].loss, s.gainDb, 0.01) << list[i].Frequency << " MHz";
        const double gamma = std::abs((s.zin - static_cast<double>(circuit.termination)) /
                                      (s.zin + static_cast<double>(circuit.termination)));
        const double swr = gamma >= 1 ? cap : std::min(cap, (1 + gamma) / (1 - gamma));
        EXPECT_NEAR(list[i].swr, swr, 0.01 * swr) << list[i].Frequency << " MHz";
    }
}

TEST(LadderResponse, LowPassAgreesWithNgspice) {
    const FilterCircuit c = lowPassAt14MHz(LowPassType::Chebyshev, 2);
    expectAgreement(c, "lowpass", ladderNetlist(c));
}

TEST(LadderResponse, EllipticAgreesWithNgspice) {
    // At 7 MHz the two notches (about 25 and 16 MHz) lie inside the sweep.
    const FilterCircuit c = ellipticAt(7e6, 75);
    expectAgreement(c, "elliptic", ladderNetlist(c));
}

TEST(LadderResponse, BandPassAgreesWithNgspice) {
    const FilterCircuit c = designBandPass(bandPassChebyshevCoefficients(1), 50, 14e6, 2e6);
    expectAgreement(c, "bandpass", ladderNetlist(c));
}

// A band-pass built from the texts of its edits responds as designed (the design's sweep, itself
// checked against ngspice above): with two or three digits ("0.27 uH", "5.33 uH") the 1.9/0.2 MHz
// Butterworth was 4.3 dB down at its band edge and the 0.2 dB Chebyshev at 28.5/2 MHz rippled by
// 0.27 dB.
TEST(LadderResponse, ABandPassBuiltFromItsEditTextsKeepsItsPassBand) {
    const FilterCircuit designs[] = {
        designBandPass(bandPassFamilyCoefficients(BandPassFamily::Butterworth), 50, 1.9e6, 0.2e6),
        designBandPass(bandPassChebyshevCoefficients(2), 50, 28.5e6, 2e6),
    };
    for (const FilterCircuit& designed : designs) {
        FilterCircuit built = designed;
        for (FilterElement& e : built.elements)
            e.value = parseComponentValue(componentValueText(built.topology, e.kind, e.value) +
                                          (e.kind == ElementKind::Inductor ? " uH" : " pF"));
        ResponseList want, got;
        analyseLadder(designed, want);
        analyseLadder(built, got);
        // Over the pass band, its edges geometric about the centre.
        const double fc = static_cast<double>(designed.frequency / 1e6),
                     bw = static_cast<double>(designed.bandwidth / 1e6);
        const double lower = std::sqrt(fc * fc + bw * bw / 4) - bw / 2;
        double worst = 0;
        for (size_t i = 0; i < want.size(); ++i)
            if (want[i].Frequency >= lower && want[i].Frequency <= lower + bw)
                worst = std::max(worst, std::fabs(got[i].loss - want[i].loss));
        EXPECT_LT(worst, 0.05) << fc << " MHz";
    }
}

// The exported band-pass schematic, read back and simulated in ngspice, loses at the centre what
// the design loses: two-digit inductances ("0.03u" for 0.0251 uH) put the 14/1 MHz design 12.6 dB
// down.
TEST(LadderResponse, ExportedBandPassKeepsItsLossAtTheCentre) {
    std::ifstream in("PassiveBP.asc");
    ASSERT_TRUE(in) << "PassiveBP.asc is not in the working folder";
    std::ostringstream schematic;
    schematic << in.rdbuf();
    const struct {
        const char* name;
        FilterCircuit circuit;
    } designs[] = {
        {"Butterworth 14/1", butterworthBandPass()},
        {"Chebyshev 0.2 dB 28.5/2", designBandPass(bandPassChebyshevCoefficients(2), 50, 28.5e6, 2e6)},
        {"Chebyshev 0.044 dB 7.1/0.3", designBandPass(bandPassChebyshevCoefficients(1), 50, 7.1e6, 0.3e6)},
    };
    for (const auto& d : designs) {
        const std::string netlist =
            test::netlistFromSchematic(fillTemplate(schematic.str(), ltspiceReplacements(d.circuit)));
        const std::string hz = test::spiceValue(d.circuit.frequency);
        const auto rows = test::runNgspice("exported_bandpass", netlist, "ac lin 1 " + hz + " " + hz, "vdb(out)");
        if (!rows) GTEST_SKIP() << "ngspice is not installed";
        ResponseList list;
        analyseLadder(d.circuit, list);
        // The source is 2 V behind RS: vdb(out) is the transducer gain.
        EXPECT_NEAR(rows->at(0).at(1), at(list, static_cast<double>(d.circuit.frequency / 1e6)).loss, 0.05) << d.name;
    }
}

// ---- The elliptic table, each row as a 1-ohm prototype (cut-off 1 rad/s). ----

struct PrototypeFigures {
    double rippleDb, depthDb;
};

std::optional<PrototypeFigures> simulatePrototype(const EllipticCoefficients& k, const std::string& name) {
    constexpr long double kTwoPi = 6.283185307179586477L;
    const FilterCircuit c = designElliptic(k, 1 / kTwoPi, 1);
    const long double lowerZero = std::min(1 / std::sqrt(k[1] * k[2]), 1 / std::sqrt(k[4] * k[5])) / kTwoPi;  // Hz
    const auto passBand =
        simulate(name + "_pass", ladderNetlist(c), 1,
                 "ac lin 4001 " + test::spiceValue(1e-4L / kTwoPi) + " " + test::spiceValue(1 / kTwoPi));
    const auto stopBand =
        simulate(name + "_stop", ladderNetlist(c), 1,
                 "ac dec 1000 " + test::spiceValue(lowerZero) + " " + test::spiceValue(1000 * lowerZero));
    if (passBand.empty() || stopBand.empty()) return std::nullopt;
    PrototypeFigures f{0, 1000};
    for (const SpicePoint& p : passBand) f.rippleDb = std::max(f.rippleDb, -p.gainDb);
    for (const SpicePoint& p : stopBand) f.depthDb = std::min(f.depthDb, -p.gainDb);
    return f;
}

TEST(EllipticTable, EveryRowMeetsItsRippleAndDepth) {
    const double ripples[] = {0.01, 0.044, 0.2}, depths[] = {40, 50, 60};
    for (int r = 0; r < 3; ++r) {
        for (int d = 0; d < 3; ++d) {
            const std::string row = std::to_string(r) + std::to_string(d);
            const auto figures = simulatePrototype(ellipticCoefficients(r, d), "row" + row);
            if (!figures) GTEST_SKIP() << "ngspice is not installed";
            EXPECT_NEAR(figures->rippleDb, ripples[r], 0.005) << ripples[r] << " dB, " << depths[d] << " dB";
            EXPECT_NEAR(figures->depthDb, depths[d], 0.5) << ripples[r] << " dB, " << depths[d] << " dB";
        }
    }
    const auto optimal = simulatePrototype(ellipticOptimalCoefficients(), "optimal");
    ASSERT_TRUE(optimal);
    EXPECT_LE(optimal->rippleDb, 0.1);
}

}  // namespace
}  // namespace tx
