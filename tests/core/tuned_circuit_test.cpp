// The six tuned-circuit answers, word for word.
#include "core/networks/tuned_circuit.h"

#include <gtest/gtest.h>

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
        // F = 0: an infinite inductance times a zero frequency.
        {inductanceForResonanceAnswer(100, 0),
         "The inductance required to resonate a circuit at 0.000000 Mhz with\n100.00000 pf of capacitance is "
         "INF uh\nresulting in a circuit impedeance of NAN ohms"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, c.expected);
}

}  // namespace
}  // namespace tx
