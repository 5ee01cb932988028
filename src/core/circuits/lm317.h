#pragma once
// The adjustable three-terminal regulator (LM317, LM338, LM350): R1 from the output to the
// adjust pin, R2 from the adjust pin to ground, Vout = 1.25 V * (1 + R2 / R1).

namespace tx {

inline constexpr double kLm317Reference = 1.25;  // volts between output and adjust pin

// Resistances in ohms (any one unit for both), voltages in volts.
double lm317OutputVoltage(double r1, double r2);
double lm317R2(double r1, double vout);
double lm317R1(double r2, double vout);

}  // namespace tx
