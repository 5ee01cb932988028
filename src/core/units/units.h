#pragma once
// What a number is: its quantity, the units it may be written in, and printing it with the SI
// prefix that suits its size. Every unit's factor converts to the quantity's SI base unit
// (metre, hertz, farad, henry, ohm, watt, volt, ampere, radian, second, joule, square metre):
// SI value = shown value x toBase.
#include <span>
#include <string>
#include <string_view>

namespace tx {

enum class Quantity {
    Frequency,    // Hz
    Length,       // m: sizes of parts, wires, elements
    Distance,     // m: ground distances, paths
    Height,       // m: antenna and mast heights
    Capacitance,  // F
    Inductance,   // H
    Resistance,   // ohm
    Reactance,    // ohm
    Impedance,    // ohm
    Power,        // W
    Voltage,      // V
    Current,      // A
    Angle,        // rad
    Ratio,        // a plain number (1); percent, ppm
    Time,         // s
    Energy,       // J
    Area,         // m^2: wire cross-sections
    Conductance,  // S
};

struct Unit {
    std::string_view symbol;  // UTF-8: "pF", "kΩ", "µH", "ft"
    long double toBase;       // SI value = value in this unit x toBase
};

// Every unit of the quantity, smallest first; the base unit (factor 1) is one of them.
std::span<const Unit> unitsOf(Quantity quantity);

// The SI base unit's symbol: "Hz", "m", "F", "Ω", ... ("" for a ratio).
std::string_view baseSymbol(Quantity quantity);

// The unit of the quantity written `symbol`; an ASCII "u" stands for the micro sign ("uF",
// "uH"). Null when the quantity has no such unit.
const Unit* findUnit(Quantity quantity, std::string_view symbol);

// The value given in `from` written in `to` (units of one quantity): convert(1, metre, foot)
// is the number of feet in a metre.
inline long double convert(long double value, const Unit& from, const Unit& to) {
    return value * from.toBase / to.toBase;
}

// The value (in the base unit) with the SI prefix that leaves one to three digits before the
// decimal separator, rounded to `significantDigits`: "196.9 pF", "2.500 kΩ", "171.0 mW". A
// value that rounds up into the next prefix takes it (999.95 pF: "1.000 nF"); zero prints
// without a prefix ("0.000 F"); non-finite values print "INF", "-INF", "NAN" before the base
// symbol. The prefixes run from atto to peta; a base symbol "" takes none ("0.5000").
std::string formatSi(long double siValue, Quantity quantity, int significantDigits = 4);
std::string formatSi(long double siValue, std::string_view baseSymbol, int significantDigits = 4);

}  // namespace tx
