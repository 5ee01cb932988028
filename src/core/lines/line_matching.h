#pragma once
// Series-section transformer: a piece of line of surge impedance Z1 (length theta2) placed
// theta1 from a load RL + jXL on a line of impedance Z0 (F. A. Regier, "Series-section
// transmission-line impedance matching", QST, July 1978). Extended precision.

namespace tx {

struct LineMatchingSection {
    long double theta1Deg;  // distance of the section from the load, degrees, 0 to 180
    long double theta2Deg;  // length of the section, degrees
    long double l1Feet;
    long double l2Feet;
};

// Whether a section of surge impedance Z1 can match: Z1 >= sqrt(rho) * Z0 with rho the
// resistive mismatch ratio (>= 1), and the load's SWR on Z0 at most (Z1 / Z0)^2 (beyond it
// the section's length has no real solution); equality passes.
bool matchingSectionAdmissible(long double rl, long double xl, long double z0, long double z1);

LineMatchingSection computeMatchingSection(long double rl, long double xl, long double z0, long double frequencyMHz,
                                           long double z1, double vf);

}  // namespace tx
