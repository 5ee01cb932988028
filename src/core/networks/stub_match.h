#pragma once
// The single shunt stub: a line of impedance Z0 (the source resistance) runs from the load to
// the source; at a distance d from the load an open or shorted stub of the same line cancels
// the susceptance there. SI units, double precision.
#include <complex>
#include <vector>

namespace tx {

enum class StubEnd { Open, Shorted };

struct StubSolution {
    StubEnd end = StubEnd::Open;
    double distanceWavelengths = 0;  // from the load toward the source, in [0, 0.5)
    double lengthWavelengths = 0;    // of the stub, in [0, 0.5)
    double distanceMetres = 0;       // with the line's velocity factor
    double lengthMetres = 0;
};

// One wavelength on the line at frequency f: vf·c/f.
double lineWavelength(double f, double velocityFactor);

// The open and the shorted stub at each of the two positions (the nearer position first,
// open before shorted): four solutions, or none for a load already equal to Z0. A load with R = Z0 has its
// second position at λ/4. Throws as checkMatchInputs() does, and std::invalid_argument for a
// velocity factor outside (0, 1].
std::vector<StubSolution> shuntStubSolutions(std::complex<double> load, double f, double z0, double velocityFactor);

// The line's input impedance after d wavelengths of line, Z0(ZL + jZ0 t)/(Z0 + jZL t) with
// t = tan(2π d) (Z0²/ZL at d = λ/4).
std::complex<double> lineInputImpedance(std::complex<double> load, double z0, double distanceWavelengths);

}  // namespace tx
