#pragma once
// Voltage drop along a run of wire whose resistance per 1000 feet is known, and the numbers of
// the wire table.
#include <string>

namespace tx {

// The length units of the wire-length input, in the order the calculator lists them.
enum class WireLengthUnit { Meters, CM, MM, Inches, Feet };

// The length given in `unit`, in feet.
long double lengthInFeet(long double length, WireLengthUnit unit);

struct VoltageDrop {
    long double drop = 0;  // volts lost along one conductor of the given length
    long double load = 0;  // source voltage minus the drop
};

// Drop = I * (L_feet * R / 1000) for one conductor, volts from volts and amperes; no return
// conductor is added.
VoltageDrop voltageDrop(long double sourceVolts, long double amps, long double length, WireLengthUnit unit,
                        long double ohmsPer1000Feet);

// A resistance text from the wire table: parsed with the regional settings, or else as
// written by the database build ('.' as decimal separator). Throws std::runtime_error
// naming the text when it is not a number.
long double wireResistance(const std::string& text);

// The diameter of a gauge in metres from the wire table's Diameter_mm text (the air-core
// coil's wire for an AWG), read the same way. Throws std::runtime_error naming the text when
// it is not a number.
double wireDiameter(const std::string& millimetres);

}  // namespace tx
