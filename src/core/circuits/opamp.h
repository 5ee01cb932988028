#pragma once
// Gain of an inverting and a non-inverting operational-amplifier stage: given three of
// Rin, Rf, Vin and Vout, find the fourth and the stage gain. The inverting stage works with
// magnitudes (Gain = Rf / Rin, no sign inversion); the non-inverting gain is Rf / Rin + 1.

namespace tx {

enum class OpAmpStage { Inverting, NonInverting };

enum class OpAmpUnknown { OutputVoltage, InputVoltage, Rf, Rin };

// The stage's four quantities; resistances in ohms. The unknown one is ignored on input.
struct OpAmpValues {
    double rin = 0;
    double rf = 0;
    double vin = 0;
    double vout = 0;
};

struct OpAmpSolution {
    double value;  // the unknown quantity (ohms or volts)
    double gain;
};

OpAmpSolution solveOpAmp(OpAmpStage stage, OpAmpUnknown unknown, const OpAmpValues& v);

}  // namespace tx
