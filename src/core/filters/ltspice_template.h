#pragma once
// Filling an LTspice schematic template: placeholders are fixed tokens between percent
// signs ("%C1%"), matched case-sensitively and replaced in a fixed order, each step working
// on the result of the previous one. Tokens not in the list stay as they are.
#include <string>
#include <utility>
#include <vector>

namespace tx {

using TemplateReplacements = std::vector<std::pair<std::string, std::string>>;

// Applies the replacements in order, every occurrence of each token.
std::string fillTemplate(std::string text, const TemplateReplacements& replacements);

// Texts of the values (regional decimal separator).
std::string spiceInteger(long double value);        // truncated toward zero: 50, 7000000
std::string spiceCapacitance(long double farads);   // "%.1f" of pF + "p": 140.5p
std::string spiceInductance(long double henries);   // "%.2f" of uH + "u": 0.92u
std::string spiceMegahertz(long double hertz);      // "%.2f" of MHz + "E6": 11.50E6
std::string spiceActiveCapacitance(double farads);  // 47.00p, 10.00n, 1.00u
std::string spiceActiveResistance(double ohms);     // 999, 1.5K

// The low-pass ladder (50-ohm design, three capacitors, two inductors).
struct LowPassExport {
    double frequency = 0;  // design frequency, Hz
    double c1 = 0, c2 = 0, c3 = 0, l1 = 0, l2 = 0;
    std::string description;
};
TemplateReplacements lowPassReplacements(const LowPassExport& values);

// The elliptic ladder.
struct EllipticExport {
    long double frequency = 0;  // design frequency, Hz
    long double impedance = 0;  // ohms
    long double c[5]{}, l[2]{};
    std::string description;
};
TemplateReplacements ellipticReplacements(const EllipticExport& values);

// The band-pass ladder of five resonators.
struct BandPassExport {
    long double centre = 0, bandwidth = 0;  // Hz
    long double impedance = 0;              // ohms
    long double c[5]{}, l[5]{};
    std::string description;
};
TemplateReplacements bandPassReplacements(const BandPassExport& values);

// The active filters: capacitors C11, C12, C21, C22 and resistors R11 ... R23.
struct ActiveFilterExport {
    double c11 = 0, c12 = 0, c21 = 0, c22 = 0;
    double r11 = 0, r12 = 0, r13 = 0, r21 = 0, r22 = 0, r23 = 0;
};
TemplateReplacements activeFilterReplacements(const ActiveFilterExport& values);

}  // namespace tx
