#pragma once
// The Moxon rectangle: dimensions A to E of the two-element beam from quadratic fits in
// K = log10(d / lambda), the wire diameter in wavelengths, correlated to NEC models for
// diameters from 1E-5 to 1E-2 wavelengths. A is the width, B the driver's tail, C the gap
// between the tails, D the reflector's tail and E = B + C + D the depth. Extended precision.

namespace tx {

enum class MoxonUnit { Inches, Millimeters, Feet, Meters };

// One wavelength times the frequency in MHz, in the unit.
long double moxonWavelengthConstant(MoxonUnit unit);

enum class MoxonWarning { None, DiameterTooSmall, DiameterTooLarge };

struct MoxonDesign {
    long double frequency = 0;                      // MHz
    long double k = 0;                              // log10 of the diameter in wavelengths
    long double a = 0, b = 0, c = 0, d = 0, e = 0;  // in wavelengths
    MoxonWarning warning = MoxonWarning::None;
};

// The frequency in MHz, the wire diameter in `diameterUnit`.
MoxonDesign designMoxon(long double frequency, long double diameter, MoxonUnit diameterUnit);

// A dimension (in wavelengths) in the unit.
long double moxonLength(const MoxonDesign& design, long double wavelengths, MoxonUnit unit);

}  // namespace tx
