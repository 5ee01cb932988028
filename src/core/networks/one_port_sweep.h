#pragma once
// A measured one-port load across a sweep: the reflection S11 against the reference
// resistance it was measured with, point by point in ascending frequency. Between points the
// reflection is interpolated linearly in its real and imaginary parts; outside the sweep
// nothing is extrapolated. SI units, double precision.
#include <complex>
#include <vector>

namespace tx {

struct OnePortSweep {
    std::vector<double> frequencies;                // Hz, strictly ascending
    std::vector<std::complex<double>> reflections;  // S11 against referenceResistance
    double referenceResistance = 50;                // ohms
    int activeLoadLine = 0;  // the first line of the file whose |S| exceeds 1 (an active load), 0 when none

    bool covers(double f) const;
    // S11 at f; throws std::out_of_range("The frequency lies outside the sweep (a–b MHz)") when
    // f lies outside, "No sweep is loaded" when the sweep is empty.
    std::complex<double> reflectionAt(double f) const;
    // The load's impedance at f, R(1 + S)/(1 - S); an S of exactly 1 gives an infinite one.
    std::complex<double> impedanceAt(double f) const;
};

// The impedance of a reflection s against the resistance r (infinite for s = 1).
std::complex<double> impedanceOfReflection(std::complex<double> s, double r);

}  // namespace tx
