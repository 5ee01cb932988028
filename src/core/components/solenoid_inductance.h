#pragma once
// The inductance of a single-layer solenoid: the current sheet (Nagaoka's coefficient, exact
// and by Lundin's handbook formula), the round-wire correction of Rosa with Grover's B, and
// Wheeler's simple formula. SI units.

namespace tx {

inline constexpr double kMu0 = 4e-7 * 3.14159265358979323846;  // H/m

// Nagaoka's coefficient K_N from complete elliptic integrals (H. Nagaoka, J. Coll. Sci. Imp.
// Univ. Tokyo 27(6), 1909), x = D / l (mean diameter over the current-sheet length).
double nagaokaExact(double x);

// R. Lundin, "A handbook formula for the inductance of a single-layer circular coil", Proc.
// IEEE 73(9), 1985: within a few ppm of nagaokaExact over D / l = 0.01 ... 100.
double nagaokaLundin(double x);

// Grover's B(N) (F. W. Grover, Inductance Calculations, 1946): the mutual-inductance part of
// Rosa's correction. B(1) = 0, rising to ln(2 pi) - 3/2 as N grows; between whole turns it is
// interpolated linearly. N >= 1.
double groverB(double turns);

// The inductance of N turns of round wire d at pitch p on the mean diameter D, the current
// sheet l = N p long: Nagaoka (Lundin) less Rosa's correction mu0 a N (A + B), A = 5/4 -
// ln(2p / d) (E. B. Rosa, Bull. Bureau of Standards 4(2), 1908), with the current uniform in
// the wire (low frequency).
double roundWireInductance(double meanDiameter, double turns, double pitch, double wire);

// The current sheet alone: mu0 pi a^2 N^2 K_N / l.
double currentSheetInductance(double meanDiameter, double turns, double length);

// H. A. Wheeler, "Simple inductance formulas for radio coils", Proc. IRE 16(10), 1928:
// L[uH] = r^2 N^2 / (9r + 10l), r and l in inches; a current-sheet value for l > 0.4 D.
double wheelerInductance(double meanDiameter, double turns, double length);

}  // namespace tx
