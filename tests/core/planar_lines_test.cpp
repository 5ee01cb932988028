// The microstrip, stripline, coplanar, coupled and coaxial line formulas: published values,
// limits the formulas must reach, the synthesis round trips, and what they refuse. The field
// solver comparisons are in planar_lines_atlc_test.cpp.
#include "core/lines/coaxial_line.h"
#include "core/lines/coplanar.h"
#include "core/lines/coupled_microstrip.h"
#include "core/lines/microstrip.h"
#include "core/lines/stripline.h"
#include "core/numbers/elliptic_integrals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace tx {
namespace {

constexpr double kMm = 1e-3;
constexpr double kF = 1e9;

TEST(EllipticIntegrals, KnownValuesAndLegendresRelation) {
    // K and E at k = 1/sqrt(2) (Abramowitz and Stegun, table 17.1).
    const CompleteElliptic half = completeElliptic(std::sqrt(0.5), std::sqrt(0.5));
    EXPECT_NEAR(half.k, 1.854074677301372, 1e-14);
    EXPECT_NEAR(half.e, 1.350643881047675, 1e-14);
    // Legendre: E K' + E' K - K K' = pi / 2 for every modulus, down to k' = 1e-12.
    for (double kp : {1e-12, 1e-6, 0.01, 0.3, 0.8, 0.999, 1 - 1e-9}) {
        const double k = std::sqrt((1 - kp) * (1 + kp));
        const CompleteElliptic a = completeElliptic(k, kp), b = completeElliptic(kp, k);
        EXPECT_NEAR(a.e * b.k + b.e * a.k - a.k * b.k, std::numbers::pi / 2, 1e-12) << kp;
    }
    EXPECT_NEAR(completeElliptic(0, 1).k, std::numbers::pi / 2, 1e-15);
}

TEST(Microstrip, MatchesHammerstadJensensTableAtZeroThickness) {
    // Z0 of E. Hammerstad, O. Jensen, "Accurate Models for Microstrip Computer-Aided Design",
    // IEEE MTT-S 1980, computed with 60 ohms for eta0 / 2 pi: with eta0 the values are 1.000692
    // times lower.
    struct Row {
        double u, z25, z48, z102;
    };
    const Row table[] = {{0.5, 120.68, 91.98, 65.35}, {1, 90.29, 68.40, 48.40}, {2, 62.36, 46.84, 32.96},
                         {2.75, 51.10, 38.21, 26.81}, {5, 33.54, 24.87, 17.36}, {10, 19.28, 14.17, 9.83}};
    for (const Row& row : table) {
        const double er[] = {2.5, 4.8, 10.2}, z[] = {row.z25, row.z48, row.z102};
        for (int i = 0; i < 3; ++i) {
            const LineResult r = analyseMicrostrip({er[i], 1 * kMm, 0, row.u * kMm}, kF);
            EXPECT_NEAR(r.line.z0, z[i] / 1.000692, 0.006) << "w/h " << row.u << ", er " << er[i];
            EXPECT_FALSE(r.outsideTestedRange);
        }
    }
}

TEST(Microstrip, ThicknessWidensTheStripAndAirLinesKeepPermittivityOne) {
    // A thick strip has more capacitance: Z0 falls as t grows, and the correction vanishes as
    // t tends to 0 (the t = 0 path is a separate branch).
    const double thin = analyseMicrostrip({4.5, 1 * kMm, 0, 2 * kMm}, kF).line.z0;
    EXPECT_NEAR(analyseMicrostrip({4.5, 1 * kMm, 1e-9 * kMm, 2 * kMm}, kF).line.z0, thin, thin * 1e-5);
    double previous = thin;
    for (double t : {0.01, 0.035, 0.1, 0.3}) {
        const double z = analyseMicrostrip({4.5, 1 * kMm, t * kMm, 2 * kMm}, kF).line.z0;
        EXPECT_LT(z, previous) << t;
        previous = z;
    }
    const LineResult air = analyseMicrostrip({1, 1 * kMm, 0.1 * kMm, 2 * kMm}, kF);
    EXPECT_NEAR(air.line.eeff, 1, 1e-12);
}

TEST(Lines, DelayAndQuarterWaveFollowThePermittivity) {
    // Coax in PTFE at 1 GHz: v = c / sqrt(2.1).
    const LineResult r = analyseCoaxialLine(2.1, 1 * kMm, 3.3 * kMm, kF);
    EXPECT_NEAR(r.line.delayPerMetre, std::sqrt(2.1) / 299792458.0, 1e-20);
    EXPECT_NEAR(r.line.quarterWave, 299792458.0 / (4 * kF * std::sqrt(2.1)), 1e-12);
    EXPECT_NEAR(r.line.z0, 376.730313668 / (2 * std::numbers::pi * std::sqrt(2.1)) * std::log(3.3), 1e-9);
}

TEST(Stripline, CohnsExactFormAndWheelersThickStripAgree) {
    for (double wb : {0.3, 1.0, 3.0}) {
        const double cohn = analyseStripline({2.2, 1 * kMm, 0, wb * kMm}, kF).line.z0;
        // Wheeler's formula and Cohn's exact one part by up to 0.5 % as t tends to 0 ...
        const double nearlyThin = analyseStripline({2.2, 1 * kMm, 1e-7 * kMm, wb * kMm}, kF).line.z0;
        EXPECT_NEAR(nearlyThin / cohn, 1, 0.005) << wb;
        // ... and t = b / 100 lowers Z0 by 1.3 to 3.6 % (Wheeler 1978).
        const double thick = analyseStripline({2.2, 1 * kMm, 0.01 * kMm, wb * kMm}, kF).line.z0;
        EXPECT_GT(1 - thick / cohn, 0.01) << wb;
        EXPECT_LT(1 - thick / cohn, 0.04) << wb;
    }
    // The wide-strip limit: two parallel-plate halves, Z0 -> eta0 / (4 sqrt(er)) * (b/2) / w ...
    // plus fringing; at w/b = 1.4428 the exact value is 49.9895 ohms in air (atlc's test case).
    EXPECT_NEAR(analyseStripline({1, 201, 0, 290}, kF).line.z0, 49.989477, 1e-4);
}

TEST(CoplanarWaveguide, ThickSubstrateTendsToTheHalfSpaceAndTheLowerGroundLowersZ0) {
    // With h far beyond the slots the substrate fills a half space: eeff = (er + 1) / 2 (Wen).
    const LineResult deep = analyseCoplanar({9.8, 1000 * kMm, 0.5 * kMm, 0.2 * kMm, false}, kF);
    EXPECT_NEAR(deep.line.eeff, 5.4, 1e-6);
    const LineResult grounded = analyseCoplanar({9.8, 1000 * kMm, 0.5 * kMm, 0.2 * kMm, true}, kF);
    EXPECT_NEAR(grounded.line.z0 / deep.line.z0, 1, 1e-6);
    // A lower ground close under the strip adds capacitance.
    const CoplanarGeometry thin{4.5, 0.2 * kMm, 0.5 * kMm, 0.2 * kMm, false};
    CoplanarGeometry thinGrounded = thin;
    thinGrounded.lowerGround = true;
    EXPECT_LT(analyseCoplanar(thinGrounded, kF).line.z0, 0.9 * analyseCoplanar(thin, kF).line.z0);
}

TEST(CoupledMicrostrip, FarApartBothModesAreTheSingleLine) {
    for (double u : {0.3, 1.0, 3.0}) {
        const double single = analyseMicrostrip({4.5, 1 * kMm, 0, u * kMm}, kF).line.z0;
        const CoupledLineResult far = analyseCoupledMicrostrip({4.5, 1 * kMm, u * kMm, 30 * kMm}, kF);
        EXPECT_NEAR(far.even.z0 / single, 1, 0.01) << u;
        EXPECT_NEAR(far.odd.z0 / single, 1, 0.01) << u;
        EXPECT_TRUE(far.outsideTestedRange);  // g = 30 > 10
        // Closer together the even mode rises and the odd mode falls.
        const CoupledLineResult close = analyseCoupledMicrostrip({4.5, 1 * kMm, u * kMm, 0.2 * kMm}, kF);
        EXPECT_GT(close.even.z0, single * 1.05) << u;
        EXPECT_LT(close.odd.z0, single * 0.95) << u;
        EXPECT_LT(close.odd.eeff, close.even.eeff) << u;
        EXPECT_FALSE(close.outsideTestedRange);
    }
}

// Whether z0 lies between the impedances of the widest and the narrowest strip the synthesis
// searches (1e3 and 1e-3 times the reference height), found by analysing those two.
bool reachable(double z0, const std::function<double(double)>& analyseWidthRatio, double lo = 1e-3, double hi = 1e3) {
    return z0 >= analyseWidthRatio(hi) && z0 <= analyseWidthRatio(lo);
}

// Every synthesis, analysed again, gives the wanted impedance: across permittivities,
// thicknesses and impedances from narrow to wide strips, wherever the searched widths reach.
TEST(LineSynthesis, RoundTripsGiveTheWantedImpedance) {
    int trips = 0;
    const auto expectRoundTrip = [&trips](const std::string& what, double wanted, double got) {
        EXPECT_NEAR(got / wanted, 1, 1e-9) << what << " " << wanted;
        ++trips;
    };
    const double h = 1.6 * kMm;
    for (double er : {1.0, 2.2, 4.5, 10.2}) {
        for (double z0 : {20.0, 50.0, 75.0, 100.0, 150.0}) {
            for (double t : {0.0, 0.035 * kMm, 0.2 * kMm}) {
                const MicrostripGeometry ms{er, h, t, 0};
                MicrostripGeometry back = ms;
                back.w = synthesiseMicrostrip(ms, z0, kF).w;
                expectRoundTrip("microstrip", z0, analyseMicrostrip(back, kF).line.z0);

                const StriplineGeometry sl{er, h, t, 0};
                const auto at = [&](double u) { return analyseStripline({er, h, t, u * h}, kF).line.z0; };
                if (!reachable(z0, at)) continue;  // a thick strip in air tops out at 116 ohms
                StriplineGeometry slBack = sl;
                slBack.w = synthesiseStripline(sl, z0, kF).w;
                expectRoundTrip("stripline", z0, analyseStripline(slBack, kF).line.z0);
            }
            for (bool lowerGround : {false, true}) {
                const CoplanarGeometry cpw{er, h, 0, 0.25 * kMm, lowerGround};
                const auto at = [&](double u) {
                    return analyseCoplanar({er, h, u * h, cpw.s, lowerGround}, kF).line.z0;
                };
                if (!reachable(z0, at)) continue;
                CoplanarGeometry cpwBack = cpw;
                cpwBack.w = synthesiseCoplanar(cpw, z0, kF).w;
                expectRoundTrip(lowerGround ? "grounded cpw" : "cpw", z0, analyseCoplanar(cpwBack, kF).line.z0);
            }
            const CoupledMicrostripGeometry cm{er, 0.2 * kMm, 0, 0.15 * kMm};
            CoupledMicrostripGeometry cmBack = cm;
            cmBack.w = synthesiseCoupledMicrostrip(cm, 2 * z0, kF).w;
            expectRoundTrip("coupled", 2 * z0, analyseCoupledMicrostrip(cmBack, kF).zdiff);

            const CoaxialSynthesis cx = synthesiseCoaxialLine(er, z0, CoaxKnown::Inner, 1 * kMm, kF);
            expectRoundTrip("coax", z0, analyseCoaxialLine(er, cx.inner, cx.outer, kF).line.z0);
        }
    }
    EXPECT_GE(trips, 185) << "of 200: the reach test skipped more than the few lines in air";
}

TEST(LineSynthesis, CohnsExactInverseAgreesWithTheAnalysis) {
    // Both branches of the theta-function inverse (R <= 1 wide strips, R > 1 narrow ones).
    for (double z0 : {5.0, 20.0, 35.0, 50.0, 94.0, 95.0, 150.0, 250.0}) {
        const WidthSynthesis s = synthesiseStripline({1, 1 * kMm, 0, 0}, z0, kF);
        EXPECT_NEAR(analyseStripline({1, 1 * kMm, 0, s.w}, kF).line.z0 / z0, 1, 1e-12) << z0;
    }
}

TEST(LineSynthesis, AnImpedanceNoWidthReachesNamesTheRange) {
    try {
        synthesiseMicrostrip({4.5, 1.6 * kMm, 0, 0}, 400, kF);
        FAIL() << "400 ohms on FR4 was accepted";
    } catch (const LineInputError& e) {
        EXPECT_EQ(e.field(), LineField::Impedance);
        // The widths 1e-3 h ... 1e3 h reach about 0.3 to 230 ohms on FR4.
        EXPECT_NE(std::string(e.what()).find("this line gives 0."), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(" ohms with these inputs"), std::string::npos) << e.what();
    }
    EXPECT_THROW(synthesiseStripline({1, 1 * kMm, 0, 0}, 0.01, kF), LineInputError);
    EXPECT_THROW(synthesiseStripline({1, 1 * kMm, 0.1 * kMm, 0}, 600, kF), LineInputError);
    EXPECT_THROW(synthesiseCoplanar({4.5, 1 * kMm, 0, 0.2 * kMm, true}, 300, kF), LineInputError);
    EXPECT_THROW(synthesiseCoupledMicrostrip({4.5, 1 * kMm, 0, 0.2 * kMm}, 1, kF), LineInputError);
    EXPECT_THROW(synthesiseCoaxialLine(1, 2000, CoaxKnown::Outer, 1 * kMm, kF), LineInputError);
}

TEST(LineRefusals, EachNamesItsField) {
    struct Case {
        const char* what;
        std::function<void()> call;
        LineField field;
    };
    const Case cases[] = {
        {"er below 1",
         [] {
             analyseMicrostrip({0.9, 1, 0, 1}, kF);
         },
         LineField::Permittivity},
        {"h zero",
         [] {
             analyseMicrostrip({4, 0, 0, 1}, kF);
         },
         LineField::Height},
        {"w negative",
         [] {
             analyseMicrostrip({4, 1, 0, -1}, kF);
         },
         LineField::Width},
        {"t negative",
         [] {
             analyseMicrostrip({4, 1, -0.1, 1}, kF);
         },
         LineField::Thickness},
        {"t = h",
         [] {
             synthesiseMicrostrip({4, 1, 1, 0}, 50, kF);
         },
         LineField::Thickness},
        {"frequency zero",
         [] {
             analyseMicrostrip({4, 1, 0, 1}, 0);
         },
         LineField::Frequency},
        {"impedance zero",
         [] {
             synthesiseMicrostrip({4, 1, 0, 0}, 0, kF);
         },
         LineField::Impedance},
        {"t = b",
         [] {
             analyseStripline({4, 1, 1, 1}, kF);
         },
         LineField::Thickness},
        {"b zero",
         [] {
             analyseStripline({4, 0, 0, 1}, kF);
         },
         LineField::GroundSpacing},
        {"gap zero",
         [] {
             analyseCoplanar({4, 1, 1, 0, false}, kF);
         },
         LineField::Gap},
        {"coupled gap negative",
         [] {
             synthesiseCoupledMicrostrip({4, 1, 0, -1}, 100, kF);
         },
         LineField::Gap},
        {"coax D = d", [] { analyseCoaxialLine(1, 2, 2, kF); }, LineField::Outer},
        {"coax d zero", [] { analyseCoaxialLine(1, 0, 2, kF); }, LineField::Inner},
        {"NaN width",
         [] {
             analyseStripline({4, 1, 0, std::nan("")}, kF);
         },
         LineField::Width},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const LineInputError& e) {
            EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
        }
    }
}

TEST(LineDomain, OutsideTheFittedRangeIsComputedAndFlagged) {
    EXPECT_TRUE(analyseMicrostrip({4.5, 1, 0, 0.005}, kF).outsideTestedRange);
    EXPECT_TRUE(analyseMicrostrip({4.5, 1, 0, 200}, kF).outsideTestedRange);
    EXPECT_TRUE(analyseMicrostrip({150, 1, 0, 1}, kF).outsideTestedRange);
    EXPECT_TRUE(analyseStripline({4.5, 1, 0.3, 1}, kF).outsideTestedRange);
    EXPECT_FALSE(analyseStripline({4.5, 1, 0, 100}, kF).outsideTestedRange);  // Cohn is exact
    EXPECT_TRUE(analyseCoupledMicrostrip({4.5, 1, 0.05, 1}, kF).outsideTestedRange);
    EXPECT_TRUE(analyseCoupledMicrostrip({20, 1, 1, 1}, kF).outsideTestedRange);
    // A synthesis that lands outside says so too.
    EXPECT_TRUE(synthesiseMicrostrip({4.5, 1, 0, 0}, 1, kF).result.outsideTestedRange);
}

// Over the whole range of widths a synthesis searches, and beyond, every formula gives finite
// values or refuses: no INF or NAN reaches a caller.
TEST(LineDomain, ExtremeGeometriesGiveFiniteValues) {
    const auto finite = [](const LineMode& m) {
        return std::isfinite(m.z0) && std::isfinite(m.eeff) && std::isfinite(m.quarterWave) && m.z0 > 0;
    };
    for (double er : {1.0, 1.0001, 3.0, 100.0, 1e4}) {
        for (double u : {1e-6, 1e-3, 0.1, 1.0, 10.0, 1e3, 1e6}) {
            for (double other : {1e-4, 0.01, 1.0, 100.0, 1e4}) {
                const std::string at = std::to_string(er) + " " + std::to_string(u) + " " + std::to_string(other);
                EXPECT_TRUE(finite(analyseMicrostrip({er, 1, std::min(other, 0.99) * 1e-2, u}, kF).line)) << at;
                EXPECT_TRUE(finite(analyseStripline({er, 1, std::min(other, 0.99) * 1e-2, u}, kF).line)) << at;
                for (bool lower : {false, true}) {
                    const LineResult c = analyseCoplanar({er, 1, u, other, lower}, kF);
                    EXPECT_TRUE(finite(c.line)) << at << " " << lower;
                }
                try {
                    const CoupledLineResult c = analyseCoupledMicrostrip({er, 1, u, other}, kF);
                    EXPECT_TRUE(finite(c.even) && finite(c.odd)) << at;
                } catch (const LineInputError& e) {
                    EXPECT_EQ(e.field(), LineField::Width) << at;  // the equations have no value there
                }
            }
        }
    }
}

}  // namespace
}  // namespace tx
