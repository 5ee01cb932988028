#include "core/filters/ltspice_template.h"

#include "core/circuits/designed_circuits.h"
#include "core/filters/component_value.h"
#include "core/numbers/format_settings.h"
#include "core/numbers/numbers.h"

#include <cmath>

namespace tx {

std::string fillTemplate(std::string text, const TemplateReplacements& replacements) {
    for (const auto& [token, replacement] : replacements) {
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
            text.replace(at, token.size(), replacement);
    }
    return text;
}

namespace {

// A number written with the regional settings, its decimal separator turned into "." (the
// fixed patterns here print no thousands separators).
std::string pointDecimal(std::string text) {
    const char separator = formatSettings().decimalSeparator;
    if (separator != '.')
        for (char& c : text)
            if (c == separator) c = '.';
    return text;
}

std::string spiceFixed(const char* pattern, long double value) { return pointDecimal(formatFloat(pattern, value)); }

// A value in its unit with at least four significant digits and at least `shownDecimals`.
std::string spiceDigits(long double valueInUnit, int shownDecimals) {
    return pointDecimal(formatFixedShowingDigits(valueInUnit, shownDecimals, 4));
}

// The active filters' frame shows every value with two decimals in its unit.
constexpr int kActiveDecimals = 2;

}  // namespace

std::string spiceInteger(long double value) { return formatFixed(std::trunc(value), 0); }

std::string spiceMegahertz(long double hertz) { return spiceFixed("%.2f", hertz / 1e6L) + "E6"; }

std::string spiceCapacitance(long double farads, int shownDecimals) {
    return spiceDigits(farads * 1e12L, shownDecimals) + "p";
}

std::string spiceInductance(long double henries, int shownDecimals) {
    return spiceDigits(henries * 1e6L, shownDecimals) + "u";
}

std::string spiceActiveCapacitance(double farads) {
    if (farads <= 1e-10) return spiceDigits(farads * 1e12L, kActiveDecimals) + "p";
    if (farads <= 1e-7) return spiceDigits(farads * 1e9L, kActiveDecimals) + "n";
    return spiceDigits(farads * 1e6L, kActiveDecimals) + "u";
}

std::string spiceActiveResistance(double ohms) {
    if (ohms < 1000) return spiceDigits(ohms, kActiveDecimals);
    return spiceDigits(ohms * 0.001L, kActiveDecimals) + "K";
}

namespace {

std::string token(const std::string& name) { return "%" + name + "%"; }

// The value text of a passive element, or the empty text when the circuit lacks it.
std::string passiveText(const Circuit& parts, FilterTopology topology, const std::string& name) {
    const CircuitElement* e = parts.find(name);
    if (!e) return "";
    const int shown = shownDecimals(topology, e->kind, e->value);
    return e->kind == ElementKind::Inductor ? spiceInductance(e->value, shown) : spiceCapacitance(e->value, shown);
}

// The tokens the three passive ladders share, in their order.
TemplateReplacements passiveReplacements(const FilterCircuit& design, const Circuit& parts, const std::string& start) {
    TemplateReplacements r{{"%IMP%", spiceInteger(design.termination)}, {"%START%", start}};
    for (const char* name : {"C1", "C2", "C3", "C4", "C5", "L1", "L2"})
        r.emplace_back(token(name), passiveText(parts, design.topology, name));
    r.emplace_back("%NAME%", design.description);
    return r;
}

TemplateReplacements bandPassReplacements(const FilterCircuit& design, const Circuit& parts) {
    const long double start = design.frequency - 2.5L * design.bandwidth;
    TemplateReplacements r = passiveReplacements(design, parts, spiceMegahertz(start < 0 ? 0 : start));
    for (const char* name : {"L3", "L4", "L5"}) r.emplace_back(token(name), passiveText(parts, design.topology, name));
    r.emplace_back("%STOP%", spiceMegahertz(design.frequency + 2.5L * design.bandwidth));
    return r;
}

TemplateReplacements activeStagesReplacements(const FilterCircuit& c) {
    const auto v = [&c](const char* name) { return static_cast<double>(c.value(name)); };
    return activeFilterReplacements(
        {v("C11"), v("C12"), v("C21"), v("C22"), v("R11"), v("R12"), v("R13"), v("R21"), v("R22"), v("R23")});
}

}  // namespace

TemplateReplacements ltspiceReplacements(const FilterCircuit& circuit) {
    switch (circuit.topology) {
        case FilterTopology::LowPassLadder:
        case FilterTopology::EllipticLadder:
            break;
        case FilterTopology::BandPassLadder:
            return bandPassReplacements(circuit, filterCircuit(circuit));
        case FilterTopology::ActiveStages:
            return activeStagesReplacements(circuit);
        case FilterTopology::Diplexer:
            return {};  // no LTspice template
    }
    return passiveReplacements(circuit, filterCircuit(circuit), spiceInteger(circuit.frequency / 2));
}

std::optional<std::string> exportRefusal(const FilterCircuit& circuit) {
    if (const auto name = firstNonFiniteValue(circuit))
        return "The design cannot be exported: " + *name + " is not a finite value";
    if (circuit.elements.empty() || !(circuit.frequency > 0)) return "There is no design to export yet";
    return std::nullopt;
}

TemplateReplacements activeFilterReplacements(const ActiveFilterExport& v) {
    return {{"%C11%", spiceActiveCapacitance(v.c11)}, {"%C12%", spiceActiveCapacitance(v.c12)},
            {"%C21%", spiceActiveCapacitance(v.c21)}, {"%C22%", spiceActiveCapacitance(v.c22)},
            {"%R11%", spiceActiveResistance(v.r11)},  {"%R12%", spiceActiveResistance(v.r12)},
            {"%R13%", spiceActiveResistance(v.r13)},  {"%R21%", spiceActiveResistance(v.r21)},
            {"%R22%", spiceActiveResistance(v.r22)},  {"%R23%", spiceActiveResistance(v.r23)}};
}

}  // namespace tx
