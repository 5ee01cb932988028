// Formulas of the circuit tools: op-amp stages, class-E amplifier, dB conversions,
// regulator and radio horizon.
#include "core/circuits/class_e.h"
#include "core/circuits/db_conversions.h"
#include "core/circuits/lm317.h"
#include "core/circuits/opamp.h"
#include "core/geo/radio_horizon.h"
#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace tx {
namespace {

// Every stage and every unknown: solving for a quantity taken out of a consistent set gives
// it back, with the stage's gain (10 inverting, 11 non-inverting for Rf/Rin = 10).
TEST(OpAmp, SolvesEachQuantityOfBothStages) {
    const struct {
        OpAmpStage stage;
        double vout, gain;
    } stages[] = {{OpAmpStage::Inverting, 5.0, 10.0}, {OpAmpStage::NonInverting, 5.5, 11.0}};
    for (const auto& s : stages) {
        const OpAmpValues full{10000, 100000, 0.5, s.vout};
        const struct {
            OpAmpUnknown unknown;
            double expected;
        } unknowns[] = {{OpAmpUnknown::OutputVoltage, full.vout},
                        {OpAmpUnknown::InputVoltage, full.vin},
                        {OpAmpUnknown::Rf, full.rf},
                        {OpAmpUnknown::Rin, full.rin}};
        for (const auto& u : unknowns) {
            const OpAmpSolution solution = solveOpAmp(s.stage, u.unknown, full);
            EXPECT_NEAR(solution.value, u.expected, 1e-9 * u.expected) << static_cast<int>(u.unknown);
            EXPECT_NEAR(solution.gain, s.gain, 1e-12) << static_cast<int>(u.unknown);
        }
    }
}

TEST(OpAmp, NonInvertingUnityGainHasNoFiniteRin) {
    const OpAmpSolution s = solveOpAmp(OpAmpStage::NonInverting, OpAmpUnknown::Rin, {0, 100000, 2, 2});
    EXPECT_TRUE(std::isinf(s.value));
    EXPECT_EQ(s.gain, 1.0);
}

// The published design: P 5 W, Vcc 12 V, QL 5, Vsat 0.5 V, 7 MHz, Coss 100 pF, one device.
TEST(ClassE, DesignAtSevenMegahertz) {
    const ClassEInputs in{5, 12, 5, 0.5, 7, 100, 1};
    const ClassEDesign d = designClassE(in);
    const struct {
        double value, scale;
        const char* text;
    } results[] = {
        {d.loadResistance, 1, "13.665"}, {d.totalC, 1e12, "354.268"}, {d.c1, 1e12, "254.268"},
        {d.c2, 1e12, "445.703"},         {d.l2, 1e6, "1.553"},        {d.c3, 1e12, "869.832"},
        {d.c4, 1e12, "289.944"},         {d.c5, 1e12, "869.832"},     {d.l3, 1e6, "0.446"},
        {d.l1, 1e6, "52.233"},
    };
    for (const auto& r : results) EXPECT_EQ(formatFixed(r.value * r.scale, 3), r.text);

    // The trap resonates at the second harmonic.
    EXPECT_NEAR(1 / (2 * M_PI * std::sqrt(d.l3 * d.c4)), 14e6, 1);

    ClassEInputs two = in;
    two.devices = 2;
    const ClassEDesign d2 = designClassE(two);
    EXPECT_NEAR(d.c1 - d2.c1, 100e-12, 1e-18);  // only C1 changes, by one more Coss
    EXPECT_EQ(d2.totalC, d.totalC);
    EXPECT_EQ(d2.c2, d.c2);
    EXPECT_EQ(d2.l1, d.l1);
}

// Sokal's fitted C2 ("Class-E RF Power Amplifiers", QEX Jan/Feb 2001) has a pole at
// QL = 1.7879 and turns negative below it; the refusal says "greater than 1.79", so 1.79
// itself is refused (it gave C2 = 685995.128 pF).
TEST(ClassE, LoadedQMustLieAboveThePoleOfC2) {
    for (const double q : {1.5, 1.7879, 1.79, std::nan("")}) EXPECT_FALSE(classELoadedQValid(q)) << q;
    EXPECT_TRUE(classELoadedQValid(1.7901));
    EXPECT_TRUE(classELoadedQValid(1.8));
    ClassEInputs in{5, 12, 1.8, 0.5, 7, 100, 1};
    EXPECT_GT(designClassE(in).c2, 0);
    in.loadedQ = 1.75;
    EXPECT_LT(designClassE(in).c2, 0);
}

TEST(ClassE, DeviceCountMustBeAWholeNumber) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"2", 2}, {" 3 ", 3},  {"+4", 4},   {"-1", -1},         {"2.5", {}},
                 {"", {}}, {"2e1", {}}, {"+-1", {}}, {"99999999999", {}}};
    for (const auto& c : cases) EXPECT_EQ(parseWholeNumber(c.text), c.value) << c.text;
}

TEST(DbConversions, GainLossInDecibelsAndPercent) {
    const GainLossResult db = gainLoss(100, 3, GainUnit::Decibel);
    EXPECT_EQ(formatFixed(db.output, 6), "199.526231");
    EXPECT_EQ(formatFixed(db.loss, 6), "99.526231");
    EXPECT_EQ(formatFixed(db.k, 6), "1.995262");

    const GainLossResult percent = gainLoss(100, -10, GainUnit::Percent);
    EXPECT_EQ(formatFixed(percent.output, 6), "90.000000");
    EXPECT_EQ(formatFixed(percent.loss, 6), "-0.457575");
    EXPECT_EQ(formatFixed(percent.k, 6), "-0.100000");

    EXPECT_TRUE(std::isnan(gainLoss(0, 3, GainUnit::Decibel).loss));
}

TEST(DbConversions, WattsAndDbm) {
    EXPECT_EQ(formatFixed(wattsToDbm(5, 1), 3), "36.990");
    EXPECT_EQ(formatFixed(wattsToDbm(5, 0.001), 3), "6.990");
    EXPECT_EQ(formatFixed(dbmToWatts(30, 0.001), 7), "1000.0000000");
    EXPECT_EQ(formatFixed(wattsToDbm(0, 1), 3), "-INF");
    EXPECT_EQ(convertToDouble(" 2.5 "), 2.5);
    try {
        convertToDouble("abc");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value for Double type");
    }
}

TEST(Lm317, EachResistorAndTheVoltageFromTheOtherTwo) {
    EXPECT_EQ(lm317OutputVoltage(240, 720), 5.0);
    EXPECT_EQ(lm317R2(240, 12), 2064.0);
    EXPECT_EQ(lm317R1(2064, 12), 240.0);
    EXPECT_TRUE(std::isinf(lm317R1(2064, 1.25)));
}

TEST(RadioHorizon, UnitTablesAndDistances) {
    EXPECT_STREQ(kHorizonDistanceNames[2], "Statue Miles");
    const RadioHorizon feet = radioHorizon(100 * 0.3048, 1 / 1.609344);  // 100 ft, in statute miles
    EXPECT_EQ(formatFixed(feet.lineOfSight, 2), "12.25");
    EXPECT_EQ(formatFixed(feet.serviceRange, 2), "14.13");
    EXPECT_EQ(formatFixed(radioHorizon(-1, 1).lineOfSight, 2), "NAN");
}

}  // namespace
}  // namespace tx
