// Matching a complex load: every L network (D. M. Pozar, Microwave Engineering, 4th ed.,
// Wiley 2012, §5.1), the single shunt stub (§5.2), parts snapped to an E-series, the band
// response, and the Smith chart's mapping (§2.4; P. H. Smith, "Transmission line
// calculator", Electronics 12(1), 1939).
#include "core/components/e_series.h"
#include "core/networks/band_response.h"
#include "core/networks/complex_load_match.h"
#include "core/networks/part_snapping.h"
#include "core/networks/smith_chart.h"
#include "core/networks/stub_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>

namespace tx {
namespace {

using Z = std::complex<double>;
constexpr double kOmegaPerHz = 2 * std::numbers::pi;
constexpr const char* kNotPositive = "A lossless network cannot match a load whose resistance is not positive";

int partsOf(const LSolution& s) { return (s.series.kind != PartKind::None) + (s.shunt.kind != PartKind::None); }

std::string describe(Z load, double r0) {
    return std::to_string(load.real()) + (load.imag() < 0 ? " - j" : " + j") + std::to_string(std::abs(load.imag())) +
           " to " + std::to_string(r0);
}

TEST(LNetworkSolutions, PozarExample51) {
    // ZL = 200 - j100 to 100 ohms at 500 MHz: shunt C 0.92 pF with series L 38.8 nH, or shunt
    // L 46.1 nH with series C 2.61 pF, each shunt part across the load. The book works from
    // reactances read off the chart (122 ohms for 122.5), so its values agree within 1 %.
    const auto solutions = lNetworkSolutions({200, -100}, 500e6, 100);
    ASSERT_EQ(solutions.size(), 2u);
    const LSolution& a = solutions[0].form == LForm::LowPass ? solutions[0] : solutions[1];
    const LSolution& b = solutions[0].form == LForm::LowPass ? solutions[1] : solutions[0];
    EXPECT_EQ(a.topology, LTopology::SeriesFirst);
    EXPECT_EQ(b.form, LForm::HighPass);
    EXPECT_NEAR(a.shunt.value, 0.92e-12, 0.01 * 0.92e-12);
    EXPECT_NEAR(a.series.value, 38.8e-9, 0.01 * 38.8e-9);
    EXPECT_NEAR(b.shunt.value, 46.1e-9, 0.01 * 46.1e-9);
    EXPECT_NEAR(b.series.value, 2.61e-12, 0.01 * 2.61e-12);
}

struct LoadCase {
    const char* what;
    Z load;
    double r0;
    std::multiset<LForm> forms;
};

// Each load's solutions: how many, of which forms, and that each presents R0 at f. The
// existence rules are the two inequalities |ZL|² >= R0·RL (series first) and RL <= R0
// (shunt first), so an RL below R0 can have four solutions.
TEST(LNetworkSolutions, EveryLoadGetsItsSolutionsAndEachMatches) {
    using F = LForm;
    const LoadCase cases[] = {
        {"inside r = 1", {200, -100}, 100, {F::LowPass, F::HighPass}},
        {"a real load above R0", {200, 0}, 50, {F::LowPass, F::HighPass}},
        {"inside g = 1", {10, 5}, 50, {F::LowPass, F::HighPass}},
        // A capacitive load: the shunt-first series part is an inductor of either sign, the
        // series-first shunt part an inductor.
        {"outside both circles", {20, -40}, 50, {F::LowPass, F::BothL, F::BothL, F::HighPass}},
        {"high Q", {5, -200}, 50, {F::LowPass, F::BothL, F::BothL, F::HighPass}},
        {"high Q inductive", {2, 300}, 50, {F::HighPass, F::BothC, F::BothC, F::LowPass}},
        {"on r = 1", {50, 30}, 50, {F::SingleElement, F::LowPass}},
        {"on g = 1", {25, 25}, 50, {F::SingleElement, F::HighPass}},
        {"on g = 1, not exact in binary", {0.3, std::sqrt(0.3 * 0.9)}, 1.2, {F::SingleElement, F::HighPass}},
        {"on r = 1, a small reactance", {50, 0.001}, 50, {F::SingleElement, F::LowPass}},
        {"matched", {50, 0}, 50, {F::NoNetwork}},
        // Parts the match does without (|Gamma| <= 1e-12 without them) are left out.
        {"a hair from R0", {50, 1e-13}, 50, {F::NoNetwork}},
        {"a subnormal reactance", {50, 3e-314}, 50, {F::NoNetwork}},
        // Just outside g = 1 the series-first pair exists, with a series part of 1e-5 ohms
        // (which matters: 1e-7 in |Gamma|); the shunt-first series part of 1e-12 ohms does not.
        {"a hair outside g = 1", {25, 25 + 1e-12}, 50, {F::SingleElement, F::HighPass, F::LowPass, F::BothC}},
    };
    const double f = 7.1e6;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + describe(c.load, c.r0));
        const auto solutions = lNetworkSolutions(c.load, f, c.r0);
        std::multiset<LForm> forms;
        for (const LSolution& s : solutions) {
            forms.insert(s.form);
            EXPECT_EQ(s.form, formOf(s.series, s.shunt));
            const Z zin = inputImpedance(s, c.load, f);
            EXPECT_LT(std::abs(zin - c.r0), 1e-9 * c.r0) << lFormName(s.form) << ": " << zin;
            // No vanishing part stands in for "none": every part present has a reactance of
            // at least 1e-9 R0 and at most 1e9 R0.
            for (const auto& [part, x] : {std::pair{s.series, std::abs(seriesImpedance(s.series, kOmegaPerHz * f))},
                                          std::pair{s.shunt, 1 / std::abs(shuntAdmittance(s.shunt, kOmegaPerHz * f))}})
                if (part.kind != PartKind::None) {
                    EXPECT_TRUE(x > 1e-9 * c.r0 && x < 1e9 * c.r0) << x;
                }
        }
        EXPECT_EQ(forms, c.forms);
    }
}

TEST(LNetworkSolutions, BoundaryLoadsGiveTheOneCancellingPartOnce) {
    const double f = 14e6, w = kOmegaPerHz * f;
    // On r = 1 a series part cancels X (the shunt-first signs coincide, and the series-first
    // solution of one sign is the same part).
    auto s = lNetworkSolutions({50, 30}, f, 50);
    auto single = std::find_if(s.begin(), s.end(), [](const LSolution& x) { return partsOf(x) == 1; });
    ASSERT_NE(single, s.end());
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const LSolution& x) { return partsOf(x) == 1; }), 1);
    EXPECT_EQ(single->series.kind, PartKind::Capacitor);
    EXPECT_NEAR(seriesImpedance(single->series, w).imag(), -30, 1e-12);
    // On g = 1 a shunt part cancels B = -BL = XL / |ZL|².
    s = lNetworkSolutions({25, 25}, f, 50);
    single = std::find_if(s.begin(), s.end(), [](const LSolution& x) { return partsOf(x) == 1; });
    ASSERT_NE(single, s.end());
    EXPECT_EQ(single->shunt.kind, PartKind::Capacitor);
    EXPECT_NEAR(shuntAdmittance(single->shunt, w).imag(), 25.0 / 1250, 1e-15);
    // The matched load needs nothing, listed once.
    s = lNetworkSolutions({75, 0}, f, 75);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(partsOf(s[0]), 0);
}

TEST(LNetworkSolutions, RefusesLoadsWithoutPositiveResistanceAndBadInputs) {
    for (const Z load : {Z{0, 50}, Z{-10, 5}, Z{NAN, 0}, Z{INFINITY, 0}}) {
        try {
            lNetworkSolutions(load, 7e6, 50);
            ADD_FAILURE() << load;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), kNotPositive);
        }
        EXPECT_THROW(shuntStubSolutions(load, 7e6, 50, 0.66), std::invalid_argument);
    }
    EXPECT_THROW(lNetworkSolutions({50, 10}, 0, 50), std::invalid_argument);
    EXPECT_THROW(lNetworkSolutions({50, 10}, 7e6, 0), std::invalid_argument);
    // Beyond what double precision carries: |ZL|² overflows, or a part's value would.
    EXPECT_THROW(lNetworkSolutions({1e170, 0}, 7e6, 50), std::range_error);
    EXPECT_THROW(shuntStubSolutions({1e170, 0}, 7e6, 50, 0.66), std::range_error);
    EXPECT_THROW(lNetworkSolutions({100, 10}, 1e-320, 50), std::range_error);
}

TEST(ShuntStub, PozarExample52) {
    // ZL = 60 - j80 on 50 ohms at 2 GHz: the line's admittance is 1 + j1.47 (normalised) at
    // d = 0.110 λ and 1 - j1.47 at d = 0.260 λ. -j1.47 is a shorted stub of 0.095 λ or an open
    // one of 0.345 λ; +j1.47 a shorted stub of 0.405 λ or an open one of 0.155 λ. The book
    // reads them off the chart, to about 0.001 λ.
    const auto stubs = shuntStubSolutions({60, -80}, 2e9, 50, 1);
    ASSERT_EQ(stubs.size(), 4u);
    const struct {
        StubEnd end;
        double d, l;
    } expected[] = {{StubEnd::Open, 0.110, 0.345},
                    {StubEnd::Shorted, 0.110, 0.095},
                    {StubEnd::Open, 0.260, 0.155},
                    {StubEnd::Shorted, 0.260, 0.405}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stubs[i].end, expected[i].end) << i;
        EXPECT_NEAR(stubs[i].distanceWavelengths, expected[i].d, 0.001) << i;
        EXPECT_NEAR(stubs[i].lengthWavelengths, expected[i].l, 0.001) << i;
    }
}

// Every stub, open or shorted, at either position, brings the line back to Z0; lengths lie
// in [0, λ/2) and the metres follow from VF·c/f.
TEST(ShuntStub, EveryStubMatchesAndLengthsAreInMetresToo) {
    // {50, -1e-17}: an open stub so short that λ/2 minus it rounds to λ/2.
    const Z loads[] = {{60, -80}, {100, 50}, {10, -5}, {50, 40}, {50, -1e-3}, {50, -1e-17}, {25, 0}, {2000, 10}};
    const double f = 10e6, vf = 0.66, z0 = 50, lambda = vf * 299792458.0 / f;
    for (const Z load : loads) {
        SCOPED_TRACE(describe(load, z0));
        const auto stubs = shuntStubSolutions(load, f, z0, vf);
        ASSERT_EQ(stubs.size(), 4u);
        for (const StubSolution& s : stubs) {
            for (const double w : {s.distanceWavelengths, s.lengthWavelengths}) EXPECT_TRUE(w >= 0 && w < 0.5) << w;
            EXPECT_NEAR(s.distanceMetres, s.distanceWavelengths * lambda, 1e-12 * lambda);
            EXPECT_NEAR(s.lengthMetres, s.lengthWavelengths * lambda, 1e-12 * lambda);
            const double t = std::tan(kOmegaPerHz * s.lengthWavelengths);
            const Z stub = s.end == StubEnd::Open ? Z{0, t / z0} : Z{0, -1 / (t * z0)};
            const Z y = 1.0 / lineInputImpedance(load, z0, s.distanceWavelengths) + stub;
            EXPECT_LT(std::abs(y * z0 - 1.0), 1e-9) << s.distanceWavelengths << " " << s.lengthWavelengths;
        }
    }
    // R = Z0: one position from the quadratic (tan βd = -X/2Z0) and the other at λ/4, where
    // the line inverts the load (Z0²/ZL).
    const auto stubs = shuntStubSolutions({50, 40}, f, z0, vf);
    EXPECT_EQ(stubs[0].distanceWavelengths, 0.25);
    EXPECT_NEAR(stubs[2].distanceWavelengths, 0.5 - std::atan(40.0 / 100) / (2 * std::numbers::pi), 1e-12);
    // A load already at Z0 needs no stub.
    EXPECT_TRUE(shuntStubSolutions({50, 0}, f, z0, vf).empty());
    EXPECT_THROW(shuntStubSolutions({60, 10}, f, z0, 0), std::invalid_argument);
    EXPECT_THROW(shuntStubSolutions({60, 10}, f, z0, 1.01), std::invalid_argument);
}

bool isSeriesValue(double v, ESeries series) {
    const auto decade = eSeriesDecade(series);
    const double m = v / std::pow(10.0, std::floor(std::log10(v)));
    return std::any_of(decade.begin(), decade.end(), [&](double d) { return std::abs(d - m) < 1e-9 * m; });
}

TEST(PartSnapping, PartsBecomeSeriesValuesAndTheSwrShowsWhatThatCosts) {
    const Z load{20, -40};
    const double f = 7.1e6, r0 = 50;
    const struct {
        PartSeries series;
        ESeries e;
    } choices[] = {{PartSeries::E12, ESeries::E12}, {PartSeries::E24, ESeries::E24}, {PartSeries::E96, ESeries::E96}};
    for (const LSolution& s : lNetworkSolutions(load, f, r0)) {
        const LSolution same = snappedSolution(s, PartSeries::AsDesigned);
        EXPECT_EQ(same.series, s.series);
        EXPECT_EQ(same.shunt, s.shunt);
        EXPECT_LT(swrAt(same, load, f, r0), 1 + 1e-9);
        for (const auto& c : choices) {
            const LSolution snapped = snappedSolution(s, c.series);
            EXPECT_EQ(snapped.form, s.form);
            for (const auto& [before, after] :
                 {std::pair{s.series, snapped.series}, std::pair{s.shunt, snapped.shunt}}) {
                ASSERT_EQ(before.kind, after.kind);
                if (after.kind == PartKind::None) continue;
                EXPECT_TRUE(isSeriesValue(after.value, c.e)) << after.value;
                EXPECT_EQ(after.value, nearestESeriesValue(before.value, c.e));
            }
            // Parts within a few per cent of the design leave a small mismatch, never none.
            const double swr = swrAt(snapped, load, f, r0);
            EXPECT_GT(swr, 1);
            EXPECT_LT(swr, c.e == ESeries::E96 ? 1.1 : 1.6) << lFormName(s.form) << " " << eSeriesName(c.e);
        }
    }
}

TEST(BandLoad, ASingleLoadScalesAsItsSeriesEquivalent) {
    const double f0 = 7e6;
    const BandLoad inductive = BandLoad::equivalent({30, 40}, f0), capacitive = BandLoad::equivalent({30, -40}, f0);
    EXPECT_FALSE(inductive.isMeasured());
    EXPECT_LT(std::abs(inductive.impedanceAt(2 * f0) - Z{30, 80}), 1e-9);
    EXPECT_LT(std::abs(capacitive.impedanceAt(2 * f0) - Z{30, -20}), 1e-9);
    EXPECT_LT(std::abs(BandLoad::equivalent({30, 0}, f0).impedanceAt(3 * f0) - Z{30, 0}), 1e-12);
    const auto scan = inductive.scanFrequencies(f0);
    EXPECT_EQ(scan.front(), f0 / 2);
    EXPECT_EQ(scan.back(), 2 * f0);
    EXPECT_TRUE(std::is_sorted(scan.begin(), scan.end()));
}

// The parts' reactances scale with frequency: with a real load (which stays fixed) the
// low-pass L network's reflection is the closed form of a series L and a shunt C.
TEST(BandResponse, ReactancesScaleWithFrequency) {
    const double f0 = 7e6, r0 = 50, rl = 200;
    const auto solutions = lNetworkSolutions({rl, 0}, f0, r0);
    const LSolution& lowPass = solutions[0].form == LForm::LowPass ? solutions[0] : solutions[1];
    const BandLoad load = BandLoad::equivalent({rl, 0}, f0);
    const double q = std::sqrt(rl / r0 - 1);  // X = Q·R0, B = Q/RL at f0
    for (const double k : {0.5, 0.9, 1.0, 1.3, 2.0}) {
        const Z zin = Z{0, q * r0 * k} + 1.0 / (1.0 / rl + Z{0, q / rl * k});
        EXPECT_NEAR(reflectionAt(lowPass, load, r0, k * f0), std::abs((zin - r0) / (zin + r0)), 1e-12) << k;
    }
}

TEST(BandResponse, SwrBandEdgesLieOnTheLimitAndTheBandBetweenIsWithinIt) {
    const double f0 = 7e6, r0 = 50;
    const Z z{12, 30};
    const BandLoad load = BandLoad::equivalent(z, f0);
    const auto scan = load.scanFrequencies(f0);
    for (const LSolution& s : lNetworkSolutions(z, f0, r0))
        for (const double limit : {2.0, 1.5}) {
            SCOPED_TRACE(std::string(lFormName(s.form)) + " SWR " + std::to_string(limit));
            const SwrBand band = swrBandwidth(s, load, r0, f0, limit, scan);
            ASSERT_TRUE(band.exists);
            EXPECT_FALSE(band.lowerAtEnd || band.upperAtEnd);
            EXPECT_LT(band.lower, f0);
            EXPECT_GT(band.upper, f0);
            EXPECT_NEAR(swrAcross(s, load, r0, {band.lower})[0], limit, 1e-6);
            EXPECT_NEAR(swrAcross(s, load, r0, {band.upper})[0], limit, 1e-6);
            std::vector<double> inside;
            for (int i = 0; i <= 100; ++i) inside.push_back(band.lower + (band.upper - band.lower) * i / 100);
            for (const double swr : swrAcross(s, load, r0, inside)) EXPECT_LE(swr, limit + 1e-6);
        }
}

TEST(BandResponse, ABandThatReachesTheEndOfTheScanSaysSo) {
    const double f0 = 7e6, r0 = 50;
    const Z z{60, 5};  // nearly matched already: SWR < 2 far beyond ±0.2 %
    const LSolution s = lNetworkSolutions(z, f0, r0)[0];
    const SwrBand band =
        swrBandwidth(s, BandLoad::equivalent(z, f0), r0, f0, 2, {0.998 * f0, 0.999 * f0, f0, 1.001 * f0, 1.002 * f0});
    EXPECT_TRUE(band.exists && band.lowerAtEnd && band.upperAtEnd);
    EXPECT_EQ(band.lower, 0.998 * f0);
    EXPECT_EQ(band.upper, 1.002 * f0);
    // Snapped parts far off: no band at all.
    LSolution off = s;
    if (off.series.kind != PartKind::None) off.series.value *= 5;
    if (off.shunt.kind != PartKind::None) off.shunt.value *= 5;
    EXPECT_FALSE(swrBandwidth(off, BandLoad::equivalent(z, f0), r0, f0, 1.5, {f0}).exists);
}

TEST(SmithChart, ReflectionOfNotableImpedances) {
    const double r0 = 50;
    const struct {
        Z z, gamma;
    } points[] = {{{50, 0}, {0, 0}},   {{0, 0}, {-1, 0}},    {{INFINITY, 0}, {1, 0}}, {{0, 50}, {0, 1}},
                  {{0, -50}, {0, -1}}, {{150, 0}, {0.5, 0}}, {{50, 50}, {0.2, 0.4}}};
    for (const auto& p : points) {
        EXPECT_LT(std::abs(reflectionOfImpedance(p.z, r0) - p.gamma), 1e-15) << p.z;
        if (std::isfinite(p.z.real()) && p.gamma != 1.0) {
            EXPECT_LT(std::abs(impedanceOfReflection(p.gamma, r0) - p.z), 1e-12) << p.z;
        }
    }
}

// The circles against their closed form: every impedance r + jx maps onto the circle of its
// r and the one of its x, every admittance g + jb onto those of g and b.
TEST(SmithChart, GridCirclesHoldTheirPoints) {
    const auto on = [](const ChartCircle& c, Z gamma) { return std::abs(std::abs(gamma - c.centre) - c.radius); };
    for (const double a : {0.0, 0.2, 1.0, 3.0})
        for (const double b : {-4.0, -1.0, -0.3, 0.5, 2.0}) {
            const Z z{a, b};
            const Z gz = reflectionOfImpedance(z * 50.0, 50);
            EXPECT_LT(on(constantResistanceCircle(a), gz), 1e-14) << z;
            EXPECT_LT(on(constantReactanceCircle(b), gz), 1e-14) << z;
            const Z gy = reflectionOfImpedance(50.0 / z, 50);  // the point whose admittance is z
            EXPECT_LT(on(constantConductanceCircle(a), gy), 1e-14) << z;
            EXPECT_LT(on(constantSusceptanceCircle(b), gy), 1e-14) << z;
        }
}

TEST(SmithChart, SolutionPathsRunAlongConstantRAndGCirclesToTheCentre) {
    const double f = 7e6, r0 = 50;
    const auto on = [](const ChartCircle& c, Z gamma) { return std::abs(std::abs(gamma - c.centre) - c.radius); };
    for (const Z load : {Z{20, -40}, Z{200, -100}, Z{50, 30}})
        for (const LSolution& s : lNetworkSolutions(load, f, r0)) {
            SCOPED_TRACE(describe(load, r0) + " " + std::string(lFormName(s.form)));
            const int n = 8;
            const auto path = solutionPath(s, load, f, r0, n);
            ASSERT_EQ(path.size(), 1u + n * partsOf(s));
            EXPECT_LT(std::abs(path.front() - reflectionOfImpedance(load, r0)), 1e-15);
            EXPECT_LT(std::abs(path.back()), 1e-9);
            // Each arc stays on the circle of its first point: r for a series part, g for a shunt one.
            const bool seriesFirst = s.topology == LTopology::ShuntFirst;
            int arc = 0;
            for (const bool series : {seriesFirst, !seriesFirst}) {
                if ((series ? s.series : s.shunt).kind == PartKind::None) continue;
                const Z start = impedanceOfReflection(path[arc * n], r0) / r0;
                const ChartCircle c =
                    series ? constantResistanceCircle(start.real()) : constantConductanceCircle((1.0 / start).real());
                for (int i = 1; i <= n; ++i) EXPECT_LT(on(c, path[arc * n + i]), 1e-12) << i;
                ++arc;
            }
        }
}

}  // namespace
}  // namespace tx
