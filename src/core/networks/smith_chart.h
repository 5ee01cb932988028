#pragma once
// The Smith chart's mapping: the reflection Gamma = (Z - R0)/(Z + R0) of an impedance against
// the source resistance R0, the chart's circles in the Gamma plane, and the path a matching
// network takes from the load to the centre. Double precision.
#include "core/networks/complex_load_match.h"

#include <complex>
#include <vector>

namespace tx {

// Gamma of z against r0; 1 for an infinite z.
std::complex<double> reflectionOfImpedance(std::complex<double> z, double r0);

struct ChartCircle {
    std::complex<double> centre;
    double radius = 0;
};

// The circles of the normalised impedance z = r + jx and admittance y = g + jb.
ChartCircle constantResistanceCircle(double r);
ChartCircle constantReactanceCircle(double x);  // x != 0
ChartCircle constantConductanceCircle(double g);
ChartCircle constantSusceptanceCircle(double b);  // b != 0

// Gamma along the solution from the load at f: each part grows from nothing to its value in
// `pointsPerPart` steps, the part next to the load first. A series part moves along a circle
// of constant r, a shunt part along one of constant g; a matching solution ends at the
// centre. The first point is the load, then pointsPerPart points per part present.
std::vector<std::complex<double>> solutionPath(const LSolution& solution, std::complex<double> load, double f,
                                               double r0, int pointsPerPart);

}  // namespace tx
