#pragma once
// Toroid-core calculations: the five-way resonance solver (frequency, inductance,
// capacitance, reactance, turns) and the two L matching networks from Z1 up to Z2.
// Units: F in MHz, L in uH, C in pF, reactances in ohms, AL in nH per turn squared.
// Extended precision throughout; non-finite results are returned as they come.

namespace tx {

struct ResonanceValues {
    long double F = 0;  // frequency, MHz
    long double L = 0;  // inductance, uH
    long double C = 0;  // capacitance, pF
    long double Z = 0;  // reactance of either element at resonance, ohms
    long double T = 0;  // turns on the core
};

// Which of the five values the solver assigned (those left alone keep what the user typed).
struct ResonanceAssigned {
    bool F = false, L = false, C = false, Z = false, T = false;
};

// Completes `v` from whichever one or two values are known (zero means unknown), in a
// fixed order of steps where each step sees the values set by the steps before it.
ResonanceAssigned solveResonance(ResonanceValues& v, long double al);

struct LMatch {
    long double xl = 0;     // inductive reactance, ohms
    long double xc = 0;     // capacitive reactance, ohms
    long double l = 0;      // uH
    long double c = 0;      // pF
    long double turns = 0;  // for l on the core
};

// Low-pass L network from Z1 up to Z2: series inductor, shunt capacitor on the Z2 side.
LMatch lowPassMatch(long double fMHz, long double z1, long double z2, long double al);
// High-pass L network from Z1 up to Z2: series capacitor, shunt inductor on the Z2 side.
LMatch highPassMatch(long double fMHz, long double z1, long double z2, long double al);

}  // namespace tx
