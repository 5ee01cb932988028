// Attenuator pads against the closed forms of P. Vizmuller, "RF Design Guide: Systems,
// Circuits, and Equations", Artech House 1995 (Pi and Tee), and the standard bridged-Tee and
// minimum-loss L-pad results; the powers and matches by the pad's own nodal analysis.
#include "core/circuits/attenuator_pad.h"
#include "core/circuits/pad_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tx {
namespace {

double ohms(const Pad& pad, int number) {
    const PadResistor* r = pad.resistor(number);
    return r ? r->ohms : std::nan("");
}

double watts(const Pad& pad, const PadAnalysis& a, int number) {
    for (std::size_t i = 0; i < pad.resistors.size(); ++i)
        if (pad.resistors[i].number == number) return a.resistorWatts[i];
    return std::nan("");
}

void expectRelative(double actual, long double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, static_cast<double>(expected), tolerance * std::abs(static_cast<double>(expected))) << what;
}

// Equal impedances, in K = 10^(A/20), evaluated in extended precision; 0.01 dB is where a
// form that subtracts nearly equal terms loses its digits.
TEST(AttenuatorPad, EqualImpedanceFormsInTheVoltageRatio) {
    const long double z = 50;
    for (double db : {0.01, 3.0, 6.0, 10.0, 20.0, 40.0, 120.0}) {
        const long double k = std::pow(10.0L, db / 20.0L);
        const std::string at = std::to_string(db) + " dB";
        const Pad pi = designPad(PadType::Pi, db, 50, 50);
        expectRelative(ohms(pi, 1), z * (k + 1) / (k - 1), 1e-12, "Pi R1 " + at);
        expectRelative(ohms(pi, 2), z * (k * k - 1) / (2 * k), 1e-12, "Pi R2 " + at);
        expectRelative(ohms(pi, 3), z * (k + 1) / (k - 1), 1e-12, "Pi R3 " + at);
        const Pad tee = designPad(PadType::Tee, db, 50, 50);
        expectRelative(ohms(tee, 1), z * (k - 1) / (k + 1), 1e-12, "Tee R1 " + at);
        expectRelative(ohms(tee, 2), 2 * z * k / (k * k - 1), 1e-12, "Tee R2 " + at);
        expectRelative(ohms(tee, 3), z * (k - 1) / (k + 1), 1e-12, "Tee R3 " + at);
        const Pad bt = designPad(PadType::BridgedTee, db, 50, 50);
        expectRelative(ohms(bt, 1), z, 1e-15, "bridged Tee R1 " + at);
        expectRelative(ohms(bt, 2), z * (k - 1), 1e-12, "bridged Tee R2 " + at);
        expectRelative(ohms(bt, 3), z, 1e-15, "bridged Tee R3 " + at);
        expectRelative(ohms(bt, 4), z / (k - 1), 1e-12, "bridged Tee R4 " + at);
    }
    // The tables' figures: 10 dB at 50 ohms.
    EXPECT_NEAR(ohms(designPad(PadType::Pi, 10, 50, 50), 1), 96.25, 0.005);
    EXPECT_NEAR(ohms(designPad(PadType::Pi, 10, 50, 50), 2), 71.15, 0.005);
    EXPECT_NEAR(ohms(designPad(PadType::Tee, 10, 50, 50), 1), 25.97, 0.005);
    EXPECT_NEAR(ohms(designPad(PadType::Tee, 10, 50, 50), 2), 35.14, 0.005);
}

// Unequal impedances, in the power ratio L = K^2; both directions, so a swapped Z1 and Z2
// shows. The analysis then finds the loss and both ports matched.
TEST(AttenuatorPad, UnequalImpedanceFormsInThePowerRatio) {
    struct Case {
        double z1, z2, db;
    } cases[] = {{75, 50, 10}, {50, 75, 10}, {50, 300, 20}, {600, 50, 17}};
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.z1) + " -> " + std::to_string(c.z2);
        const long double l = std::pow(10.0L, c.db / 10.0L), z1 = c.z1, z2 = c.z2;
        const long double piR2 = (l - 1) / 2 * std::sqrt(z1 * z2 / l);
        const Pad pi = designPad(PadType::Pi, c.db, c.z1, c.z2);
        expectRelative(ohms(pi, 2), piR2, 1e-12, "Pi R2 " + at);
        expectRelative(ohms(pi, 1), 1 / ((l + 1) / ((l - 1) * z1) - 1 / piR2), 1e-10, "Pi R1 " + at);
        expectRelative(ohms(pi, 3), 1 / ((l + 1) / ((l - 1) * z2) - 1 / piR2), 1e-10, "Pi R3 " + at);
        const long double teeR2 = 2 * std::sqrt(l * z1 * z2) / (l - 1);
        const Pad tee = designPad(PadType::Tee, c.db, c.z1, c.z2);
        expectRelative(ohms(tee, 2), teeR2, 1e-12, "Tee R2 " + at);
        expectRelative(ohms(tee, 1), z1 * (l + 1) / (l - 1) - teeR2, 1e-10, "Tee R1 " + at);
        expectRelative(ohms(tee, 3), z2 * (l + 1) / (l - 1) - teeR2, 1e-10, "Tee R3 " + at);
        for (const Pad& pad : {pi, tee}) {
            const PadAnalysis a = analysePad(pad, 1);
            EXPECT_NEAR(a.attenuationDb, c.db, 1e-9) << at;
            EXPECT_NEAR(a.gammaIn, 0, 1e-12) << at;
            EXPECT_NEAR(a.gammaOut, 0, 1e-12) << at;
            EXPECT_EQ(a.returnLossInDb, kReturnLossBoundDb) << at;
        }
    }
}

// r = 1.5: Amin = 20 log10(sqrt(1.5) + sqrt(0.5)) = 5.7195 dB; series sqrt(75 * 25) = 43.30 on
// the 75-ohm side, shunt 50 sqrt(75 / 25) = 86.60 across the 50-ohm side.
TEST(AttenuatorPad, MinimumLossPadAndThePiAndTeeThatBecomeIt) {
    EXPECT_NEAR(minimumLossDb(75, 50), 5.719475, 1e-6);
    EXPECT_EQ(minimumLossDb(50, 75), minimumLossDb(75, 50));
    EXPECT_EQ(minimumLossDb(50, 50), 0);

    const Pad down = designPad(PadType::MinimumLossL, 0, 75, 50);
    ASSERT_EQ(down.resistors.size(), 2u);
    EXPECT_NEAR(ohms(down, 2), 43.3013, 1e-4);
    EXPECT_NEAR(ohms(down, 3), 86.6025, 1e-4);
    EXPECT_EQ(down.resistor(3)->a, PadNode::Output);
    const Pad up = designPad(PadType::MinimumLossL, 0, 50, 75);
    EXPECT_NEAR(ohms(up, 1), 86.6025, 1e-4);
    EXPECT_NEAR(ohms(up, 2), 43.3013, 1e-4);
    EXPECT_EQ(up.resistor(1)->a, PadNode::Input);
    for (const Pad& pad : {down, up}) {
        const PadAnalysis a = analysePad(pad, 1);
        EXPECT_NEAR(a.attenuationDb, minimumLossDb(75, 50), 1e-12);
        EXPECT_NEAR(a.gammaIn, 0, 1e-12);
        EXPECT_NEAR(a.gammaOut, 0, 1e-12);
    }

    // At the minimum loss the Pi's high-side shunt is open and the Tee's low-side arm shorted:
    // both are the L pad, with no infinite or zero resistor; just above it they are finite.
    const double least = minimumLossDb(75, 50);
    const Pad pi = designPad(PadType::Pi, least, 75, 50);
    EXPECT_EQ(pi.resistor(1), nullptr);
    EXPECT_NEAR(ohms(pi, 2), 43.3013, 1e-4);
    EXPECT_NEAR(ohms(pi, 3), 86.6025, 1e-4);
    const Pad tee = designPad(PadType::Tee, least, 50, 75);
    EXPECT_EQ(tee.resistor(1), nullptr);
    EXPECT_NEAR(ohms(tee, 2), 86.6025, 1e-4);
    EXPECT_NEAR(ohms(tee, 3), 43.3013, 1e-4);
    EXPECT_NEAR(analysePad(tee, 1).attenuationDb, least, 1e-12);
    const Pad nearPi = designPad(PadType::Pi, least + 1e-6, 75, 50);
    EXPECT_GT(ohms(nearPi, 1), 1e6);
    EXPECT_TRUE(std::isfinite(ohms(nearPi, 1)));
    EXPECT_NEAR(analysePad(nearPi, 1).attenuationDb, least + 1e-6, 1e-9);
}

// Matched pads at equal impedances, Pout = Pin / K^2: T and Pi P(R1) = Pin (K - 1) / (K + 1),
// P(R3) = P(R1) / K^2, R2 the rest; the balanced bridged Tee P(R1) = Pin (1 - 1/K)^2,
// P(R3) = 0, P(R2) = P(R4) = Pin (K - 1) / K^2.
TEST(AttenuatorPad, PowerInEachResistorOfAMatchedPad) {
    const double pin = 25;
    for (double db : {3.0, 10.0, 40.0}) {
        const double k = std::pow(10.0, db / 20), pout = pin / (k * k);
        const double first = pin * (k - 1) / (k + 1), last = first / (k * k);
        const std::string at = std::to_string(db) + " dB";
        for (PadType type : {PadType::Pi, PadType::Tee}) {
            const Pad pad = designPad(type, db, 50, 50);
            const PadAnalysis a = analysePad(pad, pin);
            expectRelative(a.loadWatts, pout, 1e-12, "load " + at);
            expectRelative(watts(pad, a, 1), first, 1e-12, "R1 " + at);
            expectRelative(watts(pad, a, 3), last, 1e-12, "R3 " + at);
            expectRelative(watts(pad, a, 2), pin - pout - first - last, 1e-10, "R2 " + at);
        }
        const Pad bt = designPad(PadType::BridgedTee, db, 50, 50);
        const PadAnalysis a = analysePad(bt, pin);
        expectRelative(a.loadWatts, pout, 1e-12, "bridged Tee load " + at);
        expectRelative(watts(bt, a, 1), pin * (1 - 1 / k) * (1 - 1 / k), 1e-12, "bridged Tee R1 " + at);
        EXPECT_NEAR(watts(bt, a, 3), 0, 1e-20 * pin) << at;
        expectRelative(watts(bt, a, 2), pin * (k - 1) / (k * k), 1e-12, "bridged Tee R2 " + at);
        expectRelative(watts(bt, a, 4), pin * (k - 1) / (k * k), 1e-12, "bridged Tee R4 " + at);
    }
}

// A pad snapped to a series is no longer matched: its loss moves and the return losses are
// finite, but the power in the resistors and the load still adds up to what the pad takes in.
TEST(AttenuatorPad, SnappedPadKeepsItsPowerBalance) {
    const Pad pi = snapPad(designPad(PadType::Pi, 10, 50, 50), ESeries::E12);
    EXPECT_EQ(ohms(pi, 1), 100);
    EXPECT_EQ(ohms(pi, 2), 68);
    EXPECT_EQ(ohms(pi, 3), 100);
    const PadAnalysis a = analysePad(pi, 1);
    // Zin = 100 || (68 + 100 || 50) = 50.60 ohms: gamma = 0.60 / 100.60.
    EXPECT_NEAR(a.zin, 100 * (68 + 100.0 / 3) / (168 + 100.0 / 3), 1e-12);
    EXPECT_NEAR(a.returnLossInDb, -20 * std::log10(std::abs(a.gammaIn)), 1e-12);
    EXPECT_GT(a.returnLossInDb, 40);
    EXPECT_LT(a.returnLossInDb, kReturnLossBoundDb);
    const double vs = 2 * std::sqrt(50.0), iin = vs / (50 + a.zin);
    double total = a.loadWatts;
    for (double w : a.resistorWatts) total += w;
    EXPECT_NEAR(total, iin * iin * a.zin, 1e-12);
}

TEST(AttenuatorPad, RefusesWhatNoPadCanDo) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    struct Case {
        PadType type;
        double db, z1, z2;
        const char* message;
        PadInput input;  // where the form puts the focus
    } cases[] = {
        {PadType::Pi, 0, 50, 50, "The attenuation must be a finite number greater than 0", PadInput::Attenuation},
        {PadType::Tee, -3, 50, 50, "The attenuation must be a finite number greater than 0", PadInput::Attenuation},
        {PadType::Pi, nan, 50, 50, "The attenuation must be a finite number greater than 0", PadInput::Attenuation},
        {PadType::BridgedTee, inf, 50, 50, "The attenuation must be a finite number greater than 0",
         PadInput::Attenuation},
        {PadType::Pi, 4000, 50, 50, "The attenuation is too large for a pad", PadInput::Attenuation},
        {PadType::Pi, 3080, 50, 50, "A resistance of this pad is beyond the range of numbers", PadInput::Attenuation},
        {PadType::Pi, 10, 0, 50, "The input impedance must be a finite number greater than 0",
         PadInput::InputImpedance},
        {PadType::Tee, 10, 50, -50, "The output impedance must be a finite number greater than 0",
         PadInput::OutputImpedance},
        {PadType::MinimumLossL, 0, 50, nan, "The output impedance must be a finite number greater than 0",
         PadInput::OutputImpedance},
        {PadType::BridgedTee, 10, 75, 50, "A bridged Tee pad joins equal impedances", PadInput::OutputImpedance},
        {PadType::MinimumLossL, 0, 50, 50, "A minimum loss L pad joins unequal impedances", PadInput::OutputImpedance},
        // 5.7195 dB is shown rounded up, so that typing the figure shown is enough.
        {PadType::Pi, 5.71, 75, 50, "The attenuation must be at least 5.72 dB to join these impedances",
         PadInput::Attenuation},
        {PadType::Tee, 3, 50, 75, "The attenuation must be at least 5.72 dB to join these impedances",
         PadInput::Attenuation},
    };
    for (const Case& c : cases) {
        try {
            designPad(c.type, c.db, c.z1, c.z2);
            ADD_FAILURE() << c.message;
        } catch (const PadInputError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.field(), c.input) << c.message;
        }
    }
    EXPECT_NO_THROW(designPad(PadType::Pi, 5.72, 75, 50));
    const Pad pad = designPad(PadType::Pi, 10, 50, 50);
    for (double pin : {0.0, -1.0, inf, nan}) {
        try {
            analysePad(pad, pin);
            ADD_FAILURE() << pin;
        } catch (const PadInputError& e) {
            EXPECT_EQ(e.field(), PadInput::InputPower) << pin;
        }
    }
    // 2000 dB below 1e-200 W leaves a load power no double holds.
    EXPECT_THROW(analysePad(designPad(PadType::Tee, 2000, 50, 50), 1e-200), std::range_error);
}

}  // namespace
}  // namespace tx
