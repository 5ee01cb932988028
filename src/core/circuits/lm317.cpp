#include "core/circuits/lm317.h"

namespace tx {

double lm317OutputVoltage(double r1, double r2) { return (r2 / r1 + 1) * kLm317Reference; }

double lm317R2(double r1, double vout) { return (vout / kLm317Reference - 1) * r1; }

double lm317R1(double r2, double vout) { return r2 / (vout / kLm317Reference - 1); }

}  // namespace tx
