#pragma once
// Single-ended class-E RF power amplifier with an output pi network and second-harmonic
// trap. Load resistance and the class-E elements follow the design equations of
// N. O. Sokal's "Class-E RF Power Amplifiers" (QEX, Jan/Feb 2001) with his fitted
// polynomials in the loaded Q.
#include <optional>
#include <string_view>

namespace tx {

struct ClassEInputs {
    double power = 0;          // P, output power in W
    double supplyVoltage = 0;  // Vcc
    double loadedQ = 0;        // QL
    double saturationVoltage = 0;
    double frequencyMHz = 0;
    double cossPF = 0;  // output capacitance of one device
    int devices = 1;    // N devices in parallel
};

// Ohms, farads and henries.
struct ClassEDesign {
    double loadResistance;  // R
    double totalC;          // drain shunt capacitance required
    double c1;              // external shunt capacitor: totalC less the devices' own
    double c2;              // series capacitor
    double l2;              // series inductor
    double c3, c4, c5;      // pi network with the trap capacitor C4
    double l3;              // trap inductor, resonant with C4 at 2f
    double l1;              // RF choke
};

ClassEDesign designClassE(const ClassEInputs& in);

// C2's fitted formula has a pole at QL = 1.7879 and turns negative below it; the refusal
// names 1.79, so the design starts above that.
inline constexpr double kClassEMinLoadedQ = 1.79;

// A design exists only above 1.79 (a NaN Q is refused too).
bool classELoadedQValid(double loadedQ);

// A whole decimal number (optional sign, digits, blanks around); nothing else.
std::optional<int> parseWholeNumber(std::string_view text);

}  // namespace tx
