#pragma once
// Series-section transformer: a piece of line of surge impedance Z1 (length theta2) placed
// theta1 from a load RL + jXL on a line of impedance Z0. Extended precision; nothing beyond
// the admissibility rule is checked, so a negative radicand gives NAN.

namespace tx {

struct LineMatchingSection {
    long double theta1Deg;  // distance of the section from the load, degrees (may be negative)
    long double theta2Deg;  // length of the section, degrees
    long double l1Feet;
    long double l2Feet;
};

// Whether a section of surge impedance Z1 can match: Z1 >= sqrt(rho) * Z0 with rho the
// resistive mismatch ratio (>= 1); equality passes.
bool matchingSectionAdmissible(long double rl, long double z0, long double z1);

LineMatchingSection computeMatchingSection(long double rl, long double xl, long double z0, long double frequencyMHz,
                                           long double z1, double vf);

}  // namespace tx
