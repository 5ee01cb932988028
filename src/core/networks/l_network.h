#pragma once
// Two-element L networks that match a resistive source R1 to a resistive load R2.
// All arithmetic in double precision; non-finite results are returned as they come.

namespace tx {

enum class LNetworkTopology {
    LowPass,         // series L from R1, shunt C1 across R2 (R1 <= R2)
    HighPass,        // series C1 from R1, shunt L across R2 (R1 <= R2)
    InvertedLowPass  // shunt C1 across R1, series L to R2 (R1 >= R2)
};

struct LNetworkResult {
    double xl = 0;   // inductive reactance, ohms
    double xc1 = 0;  // capacitive reactance, ohms
    double l = 0;    // microhenries
    double c1 = 0;   // picofarads
};

// Whether R1 and R2 are in the order the topology accepts.
bool lNetworkOrderValid(LNetworkTopology topology, double r1, double r2);

LNetworkResult computeLNetwork(LNetworkTopology topology, double r1, double r2, double frequencyMHz);

}  // namespace tx
