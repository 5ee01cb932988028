// The six tuned-circuit answers, word for word, and their numbers checked by circuit simulation.
#include "core/networks/tuned_circuit.h"

#include "core/circuits/designed_circuits.h"

#include "support/ngspice.h"
#include "support/spice_netlist.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <string>

namespace tx {
namespace {

TEST(TunedCircuit, AnswersTheSixQuestions) {
    struct Case {
        std::string answer, expected;
    };
    const Case cases[] = {
        {resonantFrequencyAnswer(100, 10),
         "The resonant frequency of this circuit is 5.032921 Mhz\nwith an impedeance of: 316.22777 ohms\n"
         "Given a capacitance of: 100.00000 pf\n  and an inductance of: 10.00000 uH"},
        {inductanceForResonanceAnswer(100, 7),
         "The inductance required to resonate a circuit at 7.000000 Mhz with\n100.00000 pf of capacitance is "
         "5.16945 uh\nresulting in a circuit impedeance of 227.36420 ohms"},
        {capacitanceForResonanceAnswer(5, 7),
         "The capacitance required to resonate a circuit at 7.000000 Mhz with\n5.00000 uh of inductance is "
         "103.38896 pf\nresulting in a circuit impedeance of 219.91149 ohms"},
        {inductiveReactanceAnswer(5, 7), "The inductive reactance of this circuit is 219.91149 ohms"},
        {capacitiveReactanceAnswer(100, 7), "The capacitive reactance of this circuit is 227.36420 ohms"},
        {lcForImpedanceAnswer(7, 50),
         "To resonate a circuit at 7.0000 Mhz with 50 Ohms impedance will require: \nInductance = 1.13682 uh\n"
         "Capicatance = 454.72841 pf"},
        // Z in the general form, F always with four decimals.
        {lcForImpedanceAnswer(7.25, 50.5),
         "To resonate a circuit at 7.2500 Mhz with 50.5 Ohms impedance will require: \nInductance = 1.10860 uh\n"
         "Capicatance = 434.70111 pf"},
        // At 10 GHz the small values keep three significant digits ("0.00080 uh" had two).
        {lcForImpedanceAnswer(10000, 50),
         "To resonate a circuit at 10000.0000 Mhz with 50 Ohms impedance will require: \nInductance = 0.000796 uh\n"
         "Capicatance = 0.31831 pf"},
        {inductanceForResonanceAnswer(0.5, 10000),
         "The inductance required to resonate a circuit at 10000.000000 Mhz with\n0.50000 pf of capacitance is "
         "0.000507 uh\nresulting in a circuit impedeance of 31.83099 ohms"},
        // F = 0: an infinite inductance times a zero frequency.
        {inductanceForResonanceAnswer(100, 0),
         "The inductance required to resonate a circuit at 0.000000 Mhz with\n100.00000 pf of capacitance is "
         "INF uh\nresulting in a circuit impedeance of NAN ohms"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, c.expected);
}

// The numbers of an answer by the unit that follows each: "mhz", "ohms", "pf", "uh".
std::map<std::string, double> quantities(const std::string& answer) {
    static const std::regex quantity(R"(([0-9]+(\.[0-9]+)?) (Mhz|ohms|Ohms|pf|uh|uH)\b)");
    std::map<std::string, double> found;
    for (std::sregex_iterator it(answer.begin(), answer.end(), quantity), end; it != end; ++it) {
        std::string unit = (*it)[3];
        for (char& c : unit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        found[unit] = std::stod((*it)[1]);
    }
    return found;
}

// Each answer names a tank (L, C) and its resonance (f, Z). ngspice drives L || C with 1 V and
// finds where the tank's susceptance changes sign: that frequency must be f = 1/(2 pi sqrt(LC)),
// and there the reactance of L and of C must both be the stated Z = sqrt(L/C) (F. E. Terman,
// Radio Engineers' Handbook, the parallel resonant circuit); the reactance answers for the
// same L, C and f must give it too.
TEST(TunedCircuit, AnswersResonateInSimulation) {
    const std::map<std::string, double> answers[] = {
        quantities(resonantFrequencyAnswer(100, 10)),
        quantities(inductanceForResonanceAnswer(47, 3.6)),
        quantities(capacitanceForResonanceAnswer(2.2, 14.2)),
        quantities(lcForImpedanceAnswer(28.5, 75)),
    };
    for (const auto& a : answers) {
        ASSERT_EQ(a.size(), 4u);
        const double mhz = a.at("mhz"), ohms = a.at("ohms"), pf = a.at("pf"), uh = a.at("uh");
        const Circuit tank = tunedCircuit(uh, pf, ohms);
        const auto rows =
            test::runNgspice("tank", "V1 tank 0 AC 1\n" + test::spiceElements(tank, tank.frequency),
                             "ac lin 2001 " + test::spiceValue(mhz * 0.99e6) + " " + test::spiceValue(mhz * 1.01e6),
                             "i(V1) i(V_L) i(V_C)");
        if (!rows) GTEST_SKIP() << "ngspice is not installed or failed";
        // Columns: frequency, then the real and imaginary part of each current.
        bool crossed = false;
        for (std::size_t i = 1; i < rows->size() && !crossed; ++i) {
            const test::SpiceRow &lo = (*rows)[i - 1], &hi = (*rows)[i];
            if ((lo[2] > 0) == (hi[2] > 0)) continue;
            crossed = true;
            const double t = lo[2] / (lo[2] - hi[2]);
            const auto at = [&](int column) { return lo[column] + t * (hi[column] - lo[column]); };
            EXPECT_NEAR(at(0), mhz * 1e6, 2e-5 * mhz * 1e6);
            EXPECT_NEAR(1 / std::abs(at(4)), ohms, 2e-5 * ohms) << mhz;
            EXPECT_NEAR(1 / std::abs(at(6)), ohms, 2e-5 * ohms) << mhz;
        }
        EXPECT_TRUE(crossed) << "no resonance within 1 % of " << mhz << " MHz";
        EXPECT_NEAR(quantities(inductiveReactanceAnswer(uh, mhz)).at("ohms"), ohms, 2e-5 * ohms) << mhz;
        EXPECT_NEAR(quantities(capacitiveReactanceAnswer(pf, mhz)).at("ohms"), ohms, 2e-5 * ohms) << mhz;
    }
}

// A tank built from the printed values of a microwave answer resonates where it should:
// f = 1 / (2 pi sqrt(LC)) within 0.1 % (Terman, the parallel resonant circuit). With five
// decimals alone 10 GHz at 50 ohms printed "0.00080 uh", 0.26 % off.
TEST(TunedCircuit, PrintedMicrowaveValuesResonateAtTheirFrequency) {
    for (const double mhz : {2400.0, 5760.0, 10000.0}) {
        const auto a = quantities(lcForImpedanceAnswer(mhz, 50));
        const double f = 1 / (2 * std::numbers::pi * std::sqrt(a.at("uh") * 1e-6 * a.at("pf") * 1e-12));
        EXPECT_NEAR(f, mhz * 1e6, 1e-3 * mhz * 1e6) << mhz;
    }
}

}  // namespace
}  // namespace tx
