#pragma once
// Base loading coil of a mobile HF whip shorter than a quarter wave: the whip's capacitance
// (pF), the reactance the coil cancels, the coil's inductance and turns, and the radiation
// resistance.

namespace tx {

struct MobileWhipInputs {
    double frequency = 0;         // MHz
    double height = 0;            // feet
    double radiatorDiameter = 0;  // inches
    double coilDiameter = 0;      // inches
    double coilLength = 0;        // inches
};

struct LoadingCoil {
    double capacitance = 0;  // pF
    double reactance = 0;    // ohms
    double inductance = 0;   // uH
    double turns = 0;
    double radiationResistance = 0;  // ohms
};

inline constexpr double kMobileWhipMaxFrequency = 55;  // MHz: the design is for HF

// A quarter wave in feet at f MHz.
double quarterWaveFeet(double frequency);

LoadingCoil loadingCoil(const MobileWhipInputs& in);

}  // namespace tx
