// The line formulas against independent closed forms: each check names its source. These
// catch a wrong constant, logarithm base or exponent that the worked examples alone would
// let through at other dimensions.
#include "core/lines/custom_line.h"
#include "core/lines/line_impedance.h"
#include "core/lines/line_matching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace tx {
namespace {

constexpr double kEta0 = 376.730313668;  // impedance of free space, ohms (CODATA 2018)

double relativeError(long double value, double reference) {
    return std::fabs(static_cast<double>(value) / reference - 1);
}

TEST(LineReferences, CoaxMatchesTheLogarithmicLaw) {
    // Coaxial line: Z0 = eta0 / (2 pi sqrt(er)) * ln(D / d) (Ramo, Whinnery and Van Duzer,
    // "Fields and Waves in Communication Electronics", TEM coaxial line), er = 1 / vf^2.
    for (double vf : {0.66, 0.7, 0.8, 0.86, 1.0}) {
        for (double ratio : {1.2, 2.3, 3.5, 10.0, 100.0}) {
            const double er = 1 / (vf * vf);
            const double reference = kEta0 / (2 * std::numbers::pi * std::sqrt(er)) * std::log(ratio);
            EXPECT_LT(relativeError(coaxLineImpedance(1, ratio, vf).zo, reference), 0.001) << vf << " " << ratio;
        }
    }
}

// Two-wire line in air: Z0 = (eta0 / pi) * acosh(S / d) (Ramo, Whinnery and Van Duzer, parallel
// cylinders), S centre spacing, d wire diameter.
double twoWireReference(double spacingOverDiameter) {
    return kEta0 / std::numbers::pi * std::acosh(spacingOverDiameter);
}

// Down to nearly touching wires, where tubing matching sections live: the far-spacing form
// 276 log10(2S / d) is 14 % high at S / d = 1.5 and 41 % at 1.2.
TEST(LineReferences, OpenWireIsTheExactTwoWireLaw) {
    for (double ratio : {1.01, 1.2, 1.5, 2.0, 6.0, 10.0, 1000.0})
        EXPECT_LT(relativeError(parallelLineImpedance(1, ratio, 1).zo, twoWireReference(ratio)), 1e-9) << ratio;
}

TEST(LineReferences, ShieldedPairTendsToTheOpenWireLineInItsDielectric) {
    // With the shield far away the pair is an open-wire line in a dielectric of er = 1.5625
    // (vf 0.8), in the far-spacing form 276 log10(2S / d) its formula is built on, divided by
    // sqrt(er) = 1.25.
    const long double openWire = 276 * std::log10(2 * 10.0L) / 1.25L;
    long double previous = 1;
    for (double shield : {20.0, 100.0, 1000.0, 1e5}) {
        const long double gap = std::fabs(shieldedPairImpedance(1, shield, 10).zo / openWire - 1);
        EXPECT_LT(gap, previous) << shield;
        previous = gap;
    }
    EXPECT_LT(previous, 1e-6L);
    EXPECT_LT(relativeError(shieldedPairImpedance(1, 1e5, 10).zo, twoWireReference(10) / 1.25), 0.005);
}

TEST(LineReferences, CustomSpacingGivesBackTheRequiredImpedance) {
    for (double zo : {10.0, 50.0, 200.0, 300.0, 450.0, 600.0}) {
        for (double d : {0.0641, 0.08, 0.25, 0.75}) {
            const long double spacing = customLineSpacing(zo, d);
            EXPECT_NEAR(static_cast<double>(parallelLineImpedance(d, spacing, 1).zo), zo, zo * 1e-12) << zo << " " << d;
        }
    }
}

// Input impedance of a lossless line of impedance zc and electrical length theta (degrees)
// terminated in zl: Zin = Zc (ZL + j Zc tan theta) / (Zc + j ZL tan theta) (Pozar, "Microwave
// Engineering", eq. 2.44).
std::complex<long double> lineInput(std::complex<long double> zl, long double zc, long double thetaDeg) {
    const std::complex<long double> jt(0, std::tan(thetaDeg * std::numbers::pi_v<long double> / 180));
    return zc * (zl + zc * jt) / (zc + zl * jt);
}

TEST(LineReferences, MatchingSectionTransformsTheLoadToTheLineImpedance) {
    struct Case {
        double rl, xl, z0, z1;
    };
    const Case cases[] = {
        {100, 0, 50, 75},      {25, 0, 50, 75},       // the worked loads; the second's atan is < 0
        {30, 20, 50, 75},      {80, 35, 50, 75},      // reactive loads
        {40, -15, 50, 75},     {70, -25, 50, 100},    // capacitive; the first's atan is < 0
        {200, 80, 300, 450},   {400, 200, 300, 450},  // twin lead; the first's atan is near -90
        {600, -150, 300, 450},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(matchingSectionAdmissible(c.rl, c.xl, c.z0, c.z1));
        const LineMatchingSection s = computeMatchingSection(c.rl, c.xl, c.z0, 14, c.z1, 0.66);
        // A distance from the load: never negative, less than half a wave.
        EXPECT_GE(s.theta1Deg, 0);
        EXPECT_LT(s.theta1Deg, 180);
        EXPECT_GE(s.l1Feet, 0);
        // From the load: theta1 of the main line, then theta2 of the section.
        const auto zin = lineInput(lineInput({c.rl, c.xl}, c.z0, s.theta1Deg), c.z1, s.theta2Deg);
        EXPECT_LT(std::abs(zin - std::complex<long double>(c.z0, 0)) / c.z0, 0.001L)
            << c.rl << " + j" << c.xl << ": " << zin.real() << " + j" << zin.imag();
    }
}

// A section of Z1 on a line of Z0 matches exactly the loads whose SWR on Z0 is at most
// (Z1 / Z0)^2; beyond it the lengths have no real solution (F. A. Regier, "Series-section
// transmission-line impedance matching", QST, July 1978). Every admitted load of the grid
// is matched through both sections.
TEST(LineReferences, SectionMatchesExactlyTheLoadsWithinItsSwr) {
    const long double z0 = 50;
    int admitted = 0, refused = 0;
    for (const long double z1 : {60.0L, 75.0L, 100.0L}) {
        for (const long double rl : {5.0L, 12.5L, 20.0L, 35.0L, 50.0L, 70.0L, 100.0L, 150.0L, 250.0L}) {
            for (const long double xl : {-150.0L, -80.0L, -40.0L, -10.0L, 0.0L, 10.0L, 40.0L, 80.0L, 150.0L}) {
                const long double gamma =
                    std::abs((std::complex<long double>(rl, xl) - z0) / (std::complex<long double>(rl, xl) + z0));
                const long double swr = (1 + gamma) / (1 - gamma), limit = (z1 / z0) * (z1 / z0);
                if (std::fabs(swr / limit - 1) < 1e-9L) continue;  // on the boundary rounding decides
                if (gamma == 0) continue;                          // a matched load needs no section: theta1 is 0 / 0
                const bool admits = matchingSectionAdmissible(rl, xl, z0, z1);
                EXPECT_EQ(admits, swr <= limit) << rl << " + j" << xl << " on " << z1 << ": SWR " << swr;
                if (!admits) {
                    ++refused;
                    continue;
                }
                ++admitted;
                const LineMatchingSection s = computeMatchingSection(rl, xl, z0, 14, z1, 0.66);
                const auto zin = lineInput(lineInput({rl, xl}, z0, s.theta1Deg), z1, s.theta2Deg);
                EXPECT_LT(std::abs(zin - std::complex<long double>(z0, 0)) / z0, 0.001L)
                    << rl << " + j" << xl << " on " << z1 << ": " << zin.real() << " + j" << zin.imag();
            }
        }
    }
    EXPECT_GT(admitted, 20);
    EXPECT_GT(refused, 20);
}

// Microstrip of zero strip thickness (E. Hammerstad, O. Jensen, "Accurate Models for
// Microstrip Computer-Aided Design", IEEE MTT-S International Microwave Symposium 1980,
// eqs. 2-4 and 9), u = w/h.
double hammerstadJensen(double u, double er) {
    const double a = 1 + std::log((std::pow(u, 4) + std::pow(u / 52, 2)) / (std::pow(u, 4) + 0.432)) / 49 +
                     std::log(1 + std::pow(u / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    const double eEff = (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / u, -a * b);
    const double f = 6 + (2 * std::numbers::pi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
    const double z01 = 60 * std::log(f / u + std::sqrt(1 + std::pow(2 / u, 2)));
    return z01 / std::sqrt(eEff);
}

TEST(LineReferences, MicrostripAgreesWithHammerstadJensenWithinTwoPercent) {
    EXPECT_NEAR(hammerstadJensen(2.75, 4.8), 38.21, 0.005);  // the reference itself, by hand
    for (double u : {0.5, 1.0, 2.0, 2.75, 5.0, 10.0}) {
        for (double er : {2.5, 4.8, 10.2}) {
            const double reference = hammerstadJensen(u, er);
            EXPECT_LT(relativeError(microstripImpedance(1.6, 1.6 * u, er, 1).zo, reference), 0.02)
                << "w/h " << u << ", er " << er;
        }
    }
}

}  // namespace
}  // namespace tx
