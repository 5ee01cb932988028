#include "core/components/wire_gauge.h"

#include "core/numbers/numbers.h"

#include <stdexcept>

namespace tx {

long double lengthInFeet(long double length, WireLengthUnit unit) {
    switch (unit) {
        case WireLengthUnit::Meters:
            return length / 0.3048L;
        case WireLengthUnit::CM:
            return length / 30.48L;
        case WireLengthUnit::MM:
            return length / 304.8L;
        case WireLengthUnit::Inches:
            return length / 12;
        case WireLengthUnit::Feet:
            return length;
    }
    return length;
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
