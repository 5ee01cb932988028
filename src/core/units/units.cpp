#include "core/units/units.h"

#include "core/numbers/numbers.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tx {
namespace {

// Exact definitions: the international inch, foot, yard and statute mile, the nautical mile,
// the circular mil (the area of a circle one mil across).
constexpr long double kInch = 0.0254L;
constexpr long double kFoot = 0.3048L;
constexpr long double kMil = kInch / 1000;
constexpr long double kStatuteMile = 1609.344L;
constexpr long double kNauticalMile = 1852;
constexpr long double kCircularMil = std::numbers::pi_v<long double> / 4 * kMil * kMil;

constexpr Unit kFrequency[] = {{"Hz", 1}, {"kHz", 1e3L}, {"MHz", 1e6L}, {"GHz", 1e9L}};
constexpr Unit kLength[] = {{"µm", 1e-6L}, {"mil", kMil},   {"mm", 1e-3L}, {"cm", 1e-2L}, {"in", kInch},
                            {"ft", kFoot}, {"yd", 0.9144L}, {"m", 1},      {"km", 1e3L}};
constexpr Unit kDistance[] = {{"m", 1}, {"km", 1e3L}, {"mi", kStatuteMile}, {"nmi", kNauticalMile}};
constexpr Unit kHeight[] = {{"cm", 1e-2L}, {"ft", kFoot}, {"m", 1}, {"km", 1e3L}};
constexpr Unit kCapacitance[] = {{"fF", 1e-15L}, {"pF", 1e-12L}, {"nF", 1e-9L}, {"µF", 1e-6L}, {"mF", 1e-3L}, {"F", 1}};
constexpr Unit kInductance[] = {{"pH", 1e-12L}, {"nH", 1e-9L}, {"µH", 1e-6L}, {"mH", 1e-3L}, {"H", 1}};
constexpr Unit kOhms[] = {{"mΩ", 1e-3L}, {"Ω", 1}, {"kΩ", 1e3L}, {"MΩ", 1e6L}, {"GΩ", 1e9L}};
constexpr Unit kPower[] = {{"pW", 1e-12L}, {"nW", 1e-9L}, {"µW", 1e-6L}, {"mW", 1e-3L},
                           {"W", 1},       {"kW", 1e3L},  {"MW", 1e6L}};
constexpr Unit kVoltage[] = {{"nV", 1e-9L}, {"µV", 1e-6L}, {"mV", 1e-3L}, {"V", 1}, {"kV", 1e3L}};
constexpr Unit kCurrent[] = {{"nA", 1e-9L}, {"µA", 1e-6L}, {"mA", 1e-3L}, {"A", 1}, {"kA", 1e3L}};
constexpr Unit kAngle[] = {{"mrad", 1e-3L}, {"°", std::numbers::pi_v<long double> / 180}, {"rad", 1}};
constexpr Unit kRatio[] = {{"ppm", 1e-6L}, {"%", 1e-2L}, {"", 1}};
constexpr Unit kTime[] = {{"ps", 1e-12L}, {"ns", 1e-9L}, {"µs", 1e-6L}, {"ms", 1e-3L},
                          {"s", 1},       {"min", 60},   {"h", 3600}};
constexpr Unit kEnergy[] = {{"pJ", 1e-12L}, {"nJ", 1e-9L}, {"µJ", 1e-6L}, {"mJ", 1e-3L}, {"J", 1}, {"kJ", 1e3L}};
constexpr Unit kArea[] = {{"cmil", kCircularMil}, {"mm²", 1e-6L}, {"cm²", 1e-4L}, {"m²", 1}};
constexpr Unit kConductance[] = {{"nS", 1e-9L}, {"µS", 1e-6L}, {"mS", 1e-3L}, {"S", 1}};

constexpr std::string_view kMicro = "µ";

struct Prefix {
    int exponent;
    std::string_view symbol;
};
constexpr std::array<Prefix, 12> kPrefixes{{{-18, "a"},
                                            {-15, "f"},
                                            {-12, "p"},
                                            {-9, "n"},
                                            {-6, kMicro},
                                            {-3, "m"},
                                            {0, ""},
                                            {3, "k"},
                                            {6, "M"},
                                            {9, "G"},
                                            {12, "T"},
                                            {15, "P"}}};

const Prefix& prefixFor(int decimalExponent) {
    for (auto p = kPrefixes.rbegin(); p != kPrefixes.rend(); ++p)
        if (decimalExponent >= p->exponent) return *p;
    return kPrefixes.front();
}

std::string withSymbol(std::string number, std::string_view prefix, std::string_view symbol) {
    if (symbol.empty()) return number;
    return number + ' ' + std::string(prefix) + std::string(symbol);
}

}  // namespace

std::span<const Unit> unitsOf(Quantity quantity) {
    switch (quantity) {
        case Quantity::Frequency:
            return kFrequency;
        case Quantity::Length:
            return kLength;
        case Quantity::Distance:
            return kDistance;
        case Quantity::Height:
            return kHeight;
        case Quantity::Capacitance:
            return kCapacitance;
        case Quantity::Inductance:
            return kInductance;
        case Quantity::Resistance:
        case Quantity::Reactance:
        case Quantity::Impedance:
            return kOhms;
        case Quantity::Power:
            return kPower;
        case Quantity::Voltage:
            return kVoltage;
        case Quantity::Current:
            return kCurrent;
        case Quantity::Angle:
            return kAngle;
        case Quantity::Ratio:
            return kRatio;
        case Quantity::Time:
            return kTime;
        case Quantity::Energy:
            return kEnergy;
        case Quantity::Area:
            return kArea;
        case Quantity::Conductance:
            return kConductance;
    }
    return {};
}

std::string_view baseSymbol(Quantity quantity) {
    for (const Unit& u : unitsOf(quantity))
        if (u.toBase == 1) return u.symbol;
    return {};
}

const Unit* findUnit(Quantity quantity, std::string_view symbol) {
    std::string spelled(symbol);
    if (spelled.size() > 1 && spelled.front() == 'u') spelled.replace(0, 1, kMicro);
    for (const Unit& u : unitsOf(quantity))
        if (u.symbol == symbol || u.symbol == spelled) return &u;
    return nullptr;
}

std::string formatSi(long double siValue, Quantity quantity, int significantDigits) {
    return formatSi(siValue, baseSymbol(quantity), significantDigits);
}

std::string formatSi(long double siValue, std::string_view baseSymbol, int significantDigits) {
    const int digits = std::max(significantDigits, 1);
    if (!std::isfinite(siValue)) return withSymbol(formatFloat("%f", siValue), "", baseSymbol);
    // Round to the digits first, so that a value rounding up to the next power of ten takes
    // that power's prefix; the scientific form's exponent is the rounded value's.
    const std::string scientific = formatFloat("%." + std::to_string(digits) + "e", siValue);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('E') + 1);
    const long double rounded = *parseExtended(scientific);
    static constexpr Prefix kNone{0, ""};
    const Prefix& prefix = siValue == 0 || baseSymbol.empty() ? kNone : prefixFor(exponent);
    // Far beyond the prefixes (or a symbol-less ratio of any size) the fixed form would be a
    // long run of zeros: the scientific form reads better.
    if (siValue != 0 && (exponent - prefix.exponent > 5 || exponent < -24))
        return withSymbol(formatFloat("%." + std::to_string(digits) + "e", siValue), "", baseSymbol);
    const int decimals = std::max(digits - 1 - (exponent - prefix.exponent), 0);
    return withSymbol(formatFixed(rounded / std::pow(10.0L, prefix.exponent), decimals), prefix.symbol, baseSymbol);
}

}  // namespace tx
