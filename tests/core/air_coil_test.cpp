// The single-layer air-core solenoid: Lundin's Nagaoka coefficient against the elliptic form,
// the round-wire inductance against a model of coaxial filament rings, the inverse, and the
// refusals.
#include "core/components/air_coil.h"
#include "core/components/solenoid_inductance.h"
#include "core/numbers/elliptic_integrals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace tx {
namespace {

constexpr double kMm = 1e-3;
constexpr double kPi = std::numbers::pi;

TEST(Nagaoka, LundinAgreesWithTheEllipticFormFromFlatToLong) {
    // D / l from 0.01 to 100, 60 points a decade.
    double worst = 0;
    for (int i = 0; i <= 240; ++i) {
        const double x = std::pow(10.0, -2 + i / 60.0);
        worst = std::max(worst, std::fabs(nagaokaLundin(x) - nagaokaExact(x)));
    }
    EXPECT_LT(worst, 1e-5);
    // Nagaoka's own table: K = 0.6884 at D = l, 0.9201 at D = l / 5 ... and K -> 1 for long coils.
    EXPECT_NEAR(nagaokaExact(1), 0.6884, 1e-4);
    EXPECT_NEAR(nagaokaExact(0.2), 0.9201, 1e-4);
    EXPECT_NEAR(nagaokaExact(1e-4), 1, 1e-4);
}

TEST(GroverB, StartsAtZeroAndTendsToItsLimit) {
    EXPECT_EQ(groverB(1), 0);
    // B(2) by hand: ln 1 - (F(2) + F(0) - 2 F(1)) = 1.5 - 2 ln 2 = 0.1137 (Grover's table).
    EXPECT_NEAR(groverB(2), 1.5 - 2 * std::log(2.0), 1e-15);
    EXPECT_NEAR(groverB(1.5), groverB(2) / 2, 1e-15);  // linear between whole turns
    // Rising to ln 2 pi - 3/2, continuous across the switch to the series at 1000 turns.
    double previous = 0;
    for (double n : {3.0, 10.0, 100.0, 1000.0, 1001.0, 1002.0, 1e4, 1e6}) {
        EXPECT_GT(groverB(n), previous) << n;
        previous = groverB(n);
    }
    // Beyond 1000 turns B is summed by series: against Grover's sum term by term in extended
    // precision.
    for (int n : {999, 1000, 1001, 1500, 5000}) {
        const auto f = [](long double t) { return t == 0 ? 0 : t * t * std::log(t) / 2 - 0.75L * t * t; };
        long double sum = 0;
        for (int k = 1; k < n; ++k) sum += (n - k) * (std::log((long double)k) - (f(k + 1) + f(k - 1) - 2 * f(k)));
        EXPECT_NEAR(groverB(n), double(2 * sum / n), 1e-9) << n;
    }
    EXPECT_NEAR(groverB(1e6), std::log(2 * kPi) - 1.5, 1e-4);
}

// N coaxial rings of radius a and wire radius rho, p apart: the self inductance of each with a
// uniform current, mu0 a (ln(8a / rho) - 7/4), and Maxwell's mutual inductance of two equal
// coaxial rings z apart, mu0 a ((2/k - k) K(k) - (2/k) E(k)), k^2 = 4a^2 / (4a^2 + z^2) (J. C.
// Maxwell, A Treatise on Electricity and Magnetism, 1873).
double filamentInductance(double meanDiameter, int turns, double pitch, double wire) {
    const double mu0 = 4e-7 * kPi, a = meanDiameter / 2, rho = wire / 2;
    double l = turns * mu0 * a * (std::log(8 * a / rho) - 1.75);
    for (int j = 1; j < turns; ++j) {
        const double z = j * pitch;
        const double k = 2 * a / std::hypot(2 * a, z), kp = z / std::hypot(2 * a, z);
        const CompleteElliptic ke = completeElliptic(k, kp);
        l += 2 * (turns - j) * mu0 * a * ((2 / k - k) * ke.k - 2 / k * ke.e);
    }
    return l;
}

TEST(AirCoil, RoundWireInductanceMatchesTheFilamentModel) {
    struct Coil {
        double d, pitch, wire;
        int turns;
    };
    const Coil coils[] = {
        {25 * kMm, 2 * kMm, 1.6 * kMm, 10},   // a tuner coil, fairly long
        {12 * kMm, 1.0 * kMm, 0.8 * kMm, 6},  // a VHF filter coil, short
        {60 * kMm, 6 * kMm, 2.0 * kMm, 8},    // a wide-spaced tank coil: A < 0
        {8 * kMm, 0.6 * kMm, 0.5 * kMm, 40},  // a long, close-wound choke
        {100 * kMm, 3 * kMm, 2.5 * kMm, 4},   // a flat loop-like coil
    };
    for (const Coil& c : coils) {
        const double reference = filamentInductance(c.d, c.turns, c.pitch, c.wire);
        const AirCoil coil = computeAirCoil(
            {c.d, CoilDiameterKind::Mean, double(c.turns), c.pitch, CoilSpacingKind::Pitch, c.wire}, 1e3);
        EXPECT_NEAR(coil.inductance / reference, 1, 0.005) << c.d << " " << c.turns;
        // The current sheet alone is off by more where the wire is thin against the pitch.
        EXPECT_NE(coil.sheetInductance, coil.inductance);
    }
}

TEST(AirCoil, WheelersFormulaAndTheUnitsOfEveryOutput) {
    // One inch diameter, one inch long, 10 turns: Wheeler gives 0.25 * 100 / (4.5 + 10) uH.
    const AirCoilWinding w{25.4 * kMm, CoilDiameterKind::Mean, 10, 2.54 * kMm, CoilSpacingKind::Pitch, 1 * kMm};
    const AirCoil c = computeAirCoil(w, 10e6);
    EXPECT_NEAR(c.wheeler, 25.0 / 14.5 * 1e-6, 1e-12);
    EXPECT_FALSE(c.wheelerOutsideRange);
    EXPECT_NEAR(c.sheetInductance / c.wheeler, 1, 0.01);  // Wheeler: about 1 % for l > 0.4 D
    EXPECT_NEAR(c.length, 25.4 * kMm, 1e-12);
    EXPECT_NEAR(c.wireLength, 10 * std::hypot(kPi * 25.4, 2.54) * kMm, 1e-12);
    // Medhurst at l / D = 1: 0.46 pF per cm of diameter.
    EXPECT_NEAR(c.selfCapacitance, 0.46 * 2.54e-12, 1e-16);
    EXPECT_NEAR(c.selfResonance, 1 / (2 * kPi * std::sqrt(c.inductance * c.selfCapacitance)), 1);
    EXPECT_NEAR(c.apparentInductance, c.inductance / (1 - std::pow(10e6 / c.selfResonance, 2)), 1e-15);
    // Skin-effect Q runs 2 to 3.4 times Geffe's estimate on ordinary coils: a factor of 25.4
    // or 1000 lost in either would show.
    EXPECT_GT(c.qUpperBound / c.qEstimate, 1.5);
    EXPECT_LT(c.qUpperBound / c.qEstimate, 4);
    EXPECT_FALSE(c.qEstimateOutsideRange);
    EXPECT_FALSE(c.capacitanceOutsideRange);
}

TEST(AirCoil, FormerDiameterAndEndToEndLengthGiveTheSameCoil) {
    // A 20 mm former with 1 mm wire is a 21 mm mean diameter; 8 turns at 1.5 mm pitch span
    // 7 * 1.5 + 1 = 11.5 mm over the wire.
    const AirCoil byPitch =
        computeAirCoil({21 * kMm, CoilDiameterKind::Mean, 8, 1.5 * kMm, CoilSpacingKind::Pitch, 1 * kMm}, 7e6);
    const AirCoil byFormer =
        computeAirCoil({20 * kMm, CoilDiameterKind::Former, 8, 11.5 * kMm, CoilSpacingKind::Length, 1 * kMm}, 7e6);
    EXPECT_NEAR(byFormer.inductance, byPitch.inductance, 1e-15);
    EXPECT_NEAR(byFormer.pitch, 1.5 * kMm, 1e-15);
}

TEST(AirCoil, TheApparentInductanceRisesTowardSelfResonance) {
    const AirCoilWinding w{30 * kMm, CoilDiameterKind::Mean, 20, 1.2 * kMm, CoilSpacingKind::Pitch, 0.8 * kMm};
    const double srf = computeAirCoil(w, 1e6).selfResonance;
    const AirCoil near = computeAirCoil(w, 0.45 * srf);
    EXPECT_NEAR(near.apparentInductance / near.inductance, 1 / (1 - 0.45 * 0.45), 1e-9);  // +25 %
    try {
        computeAirCoil(w, srf);
        FAIL() << "a working frequency at the SRF was accepted";
    } catch (const CoilInputError& e) {
        EXPECT_EQ(e.field(), CoilField::Frequency);
        EXPECT_STREQ(e.what(), "The coil is above its self-resonance here");
    }
}

TEST(AirCoil, TurnsForAnInductanceRoundTrip) {
    for (double d : {10 * kMm, 25 * kMm, 80 * kMm}) {
        for (double pitch : {1.0 * kMm, 2.5 * kMm}) {
            for (double turns : {1.7, 3.0, 12.4, 55.0, 400.0}) {
                const AirCoilWinding w{d, CoilDiameterKind::Mean, turns, pitch, CoilSpacingKind::Pitch, 0.9 * kMm};
                const double l = computeAirCoil(w, 1e3).inductance;
                const CoilTurns t = turnsForInductance(w, l);
                EXPECT_NEAR(t.turns / turns, 1, 1e-9) << d << " " << pitch << " " << turns;
                AirCoilWinding whole = w;
                whole.turns = std::round(turns);
                EXPECT_EQ(t.wholeTurns, whole.turns);
                EXPECT_NEAR(t.wholeTurnsInductance, computeAirCoil(whole, 1e3).inductance, 1e-18);
            }
        }
    }
}

TEST(AirCoil, RefusalsNameTheirField) {
    const AirCoilWinding good{25 * kMm, CoilDiameterKind::Mean, 10, 2 * kMm, CoilSpacingKind::Pitch, 1 * kMm};
    struct Case {
        const char* what;
        std::function<void(AirCoilWinding&)> change;
        CoilField field;
        const char* message;  // exact where the calculator's text is fixed
    };
    const Case cases[] = {
        {"pitch below the wire", [](AirCoilWinding& w) { w.spacing = 0.9 * kMm; }, CoilField::Spacing,
         "The turns would overlap"},
        {"length too short", [](AirCoilWinding& w) { w.spacingKind = CoilSpacingKind::Length, w.spacing = 9 * kMm; },
         CoilField::Spacing, "The turns would overlap"},
        {"zero turns", [](AirCoilWinding& w) { w.turns = 0; }, CoilField::Turns, nullptr},
        {"no diameter", [](AirCoilWinding& w) { w.diameter = 0; }, CoilField::Diameter, nullptr},
        {"former too small",
         [](AirCoilWinding& w) { w.diameter = -0.5 * kMm, w.diameterKind = CoilDiameterKind::Former; },
         CoilField::Diameter, nullptr},
        {"no wire", [](AirCoilWinding& w) { w.wire = 0; }, CoilField::Wire, nullptr},
    };
    for (const Case& c : cases) {
        AirCoilWinding w = good;
        c.change(w);
        try {
            computeAirCoil(w, 1e6);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const CoilInputError& e) {
            EXPECT_EQ(e.field(), c.field) << c.what;
            if (c.message) {
                EXPECT_STREQ(e.what(), c.message) << c.what;
            }
        }
    }
    EXPECT_THROW(computeAirCoil(good, 0), CoilInputError);
    EXPECT_THROW(turnsForInductance(good, 0), CoilInputError);
    // Below one turn's inductance no number of turns fits.
    try {
        turnsForInductance(good, 1e-9);
        FAIL() << "1 nH was accepted";
    } catch (const CoilInputError& e) {
        EXPECT_EQ(e.field(), CoilField::Inductance);
    }
}

TEST(AirCoil, OutsideTheEmpiricalTablesIsFlagged) {
    // A flat coil: l / D = 0.04.
    const AirCoil flat =
        computeAirCoil({100 * kMm, CoilDiameterKind::Mean, 2, 2 * kMm, CoilSpacingKind::Pitch, 1 * kMm}, 1e6);
    EXPECT_TRUE(flat.wheelerOutsideRange);
    EXPECT_TRUE(flat.capacitanceOutsideRange);
    EXPECT_TRUE(flat.qEstimateOutsideRange);
    EXPECT_GT(flat.selfCapacitance, 0);
    EXPECT_TRUE(std::isfinite(flat.qEstimate));
}

// From a ring of wire barely wider than the wire to a hundred-thousand-turn solenoid: finite
// values or a refusal, never INF or NAN.
TEST(AirCoil, ExtremeWindingsGiveFiniteValues) {
    for (double diameterOverWire : {1.001, 1.5, 3.0, 30.0, 1e4}) {
        for (double turns : {1.0, 1.5, 7.0, 1e3, 1e5}) {
            for (double pitchOverWire : {1.0, 1.05, 3.0, 100.0}) {
                const AirCoilWinding w{diameterOverWire * kMm, CoilDiameterKind::Mean, turns,
                                       pitchOverWire * kMm,    CoilSpacingKind::Pitch, 1 * kMm};
                try {
                    const AirCoil c = computeAirCoil(w, 1);
                    for (double v : {c.inductance, c.wheeler, c.selfCapacitance, c.selfResonance, c.apparentInductance,
                                     c.qUpperBound, c.qEstimate, c.wireLength})
                        EXPECT_TRUE(std::isfinite(v) && v > 0)
                            << diameterOverWire << " " << turns << " " << pitchOverWire;
                    const CoilTurns t = turnsForInductance(w, c.inductance);
                    EXPECT_NEAR(t.turns / turns, 1, 1e-6) << diameterOverWire << " " << turns << " " << pitchOverWire;
                } catch (const CoilInputError& e) {
                    EXPECT_EQ(e.field(), CoilField::Diameter) << e.what();
                }
            }
        }
    }
}

}  // namespace
}  // namespace tx
