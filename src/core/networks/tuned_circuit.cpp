#include "core/networks/tuned_circuit.h"

#include "core/numbers/constants.h"
#include "core/numbers/numbers.h"

#include <cmath>

namespace tx {
namespace {

// 4 pi^2 as pi squared at extended precision, times 4.
const long double kFourPiSquared = std::pow(kPi, 2.0L) * 4;

std::string f5(double value) { return formatFloat("%.5f", value); }

// Inductances and capacitances: at least three significant digits ("0.000796 uh" at 10 GHz).
std::string lc5(double value) { return formatElementValue(value, 5); }

}  // namespace

std::string resonantFrequencyAnswer(double capacitancePf, double inductanceUh) {
    const double c = capacitancePf * 1e-12;  // farads
    const double l = inductanceUh * 1e-6;    // henries
    const double f = static_cast<double>(1 / (std::sqrt(l * c) * kTwoPi));
    const double fMHz = f * 1e-6;
    const double x = static_cast<double>(1 / (kTwoPi * f * c));  // either element at resonance
    return "The resonant frequency of this circuit is " + formatFloat("%.6f", fMHz) +
           " Mhz\nwith an impedeance of: " + f5(x) + " ohms\nGiven a capacitance of: " + lc5(c * 1e12) +
           " pf\n  and an inductance of: " + lc5(l * 1e6) + " uH";
}

std::string inductanceForResonanceAnswer(double capacitancePf, double frequencyMHz) {
    const double lUh =
        static_cast<double>(1 / (kFourPiSquared * frequencyMHz * frequencyMHz * capacitancePf) * 1000000);
    const double x = static_cast<double>(kTwoPi * lUh * frequencyMHz);
    return "The inductance required to resonate a circuit at " + formatFloat("%.6f", frequencyMHz) + " Mhz with\n" +
           lc5(capacitancePf) + " pf of capacitance is " + lc5(lUh) + " uh\nresulting in a circuit impedeance of " +
           f5(x) + " ohms";
}

std::string capacitanceForResonanceAnswer(double inductanceUh, double frequencyMHz) {
    const double cPf = static_cast<double>(1 / (kFourPiSquared * frequencyMHz * frequencyMHz * inductanceUh) * 1000000);
    const double x = static_cast<double>(1 / (kTwoPi * frequencyMHz * cPf) * 1000000);
    return "The capacitance required to resonate a circuit at " + formatFloat("%.6f", frequencyMHz) + " Mhz with\n" +
           lc5(inductanceUh) + " uh of inductance is " + lc5(cPf) + " pf\nresulting in a circuit impedeance of " +
           f5(x) + " ohms";
}

std::string inductiveReactanceAnswer(double inductanceUh, double frequencyMHz) {
    const double xl = static_cast<double>(kTwoPi * (inductanceUh * 1e-6) * (frequencyMHz * 1e6));
    return "The inductive reactance of this circuit is " + f5(xl) + " ohms";
}

std::string capacitiveReactanceAnswer(double capacitancePf, double frequencyMHz) {
    const double xc = static_cast<double>(1 / (kTwoPi * (frequencyMHz * 1e6) * (capacitancePf * 1e-12)));
    return "The capacitive reactance of this circuit is " + f5(xc) + " ohms";
}

std::string lcForImpedanceAnswer(double frequencyMHz, double impedanceOhms) {
    const double f = frequencyMHz * 1e6;
    const double omega = static_cast<double>(kTwoPi * f);
    const double c = 1 / (omega * impedanceOhms);  // farads
    const double l = impedanceOhms / omega;        // henries
    return "To resonate a circuit at " + formatFloat("%.4f", f / 1e6) + " Mhz with " + formatGeneral(impedanceOhms) +
           " Ohms impedance will require: \nInductance = " + lc5(l * 1e6) + " uh\nCapicatance = " + lc5(c * 1e12) +
           " pf";
}

}  // namespace tx
