#include "core/components/wire_gauge.h"

#include "core/numbers/numbers.h"
#include "core/units/units.h"

#include <stdexcept>

namespace tx {

long double lengthInFeet(long double length, WireLengthUnit unit) {
    static constexpr const char* kSymbols[] = {"m", "cm", "mm", "in", "ft"};  // in the order of the enum
    const Unit& foot = *findUnit(Quantity::Length, "ft");
    // Divided by the unit's count in one foot (0.3048 m, 30.48 cm, 304.8 mm, 12 in).
    return length / (foot.toBase / findUnit(Quantity::Length, kSymbols[static_cast<int>(unit)])->toBase);
}

VoltageDrop voltageDrop(long double sourceVolts, long double amps, long double length, WireLengthUnit unit,
                        long double ohmsPer1000Feet) {
    VoltageDrop result;
    result.drop = amps * (lengthInFeet(length, unit) * ohmsPer1000Feet / 1000);
    result.load = sourceVolts - result.drop;
    return result;
}

namespace {

long double tableNumber(const std::string& text, const std::string& what) {
    if (const auto regional = parseExtended(text)) return *regional;
    if (const auto stored = parseInvariantExtended(text)) return *stored;
    throw std::runtime_error("The " + what + " \"" + text + "\" is not a numerical value");
}

}  // namespace

long double wireResistance(const std::string& text) { return tableNumber(text, "wire resistance"); }

double wireDiameter(const std::string& millimetres) {
    return static_cast<double>(tableNumber(millimetres, "wire diameter") / 1000);
}

}  // namespace tx
