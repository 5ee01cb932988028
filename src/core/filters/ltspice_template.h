#pragma once
// Filling an LTspice schematic template: placeholders are fixed tokens between percent
// signs ("%C1%"), matched case-sensitively and replaced in a fixed order, each step working
// on the result of the previous one. Tokens not in the list stay as they are.
#include "core/filters/filter_circuit.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tx {

using TemplateReplacements = std::vector<std::pair<std::string, std::string>>;

// Applies the replacements in order, every occurrence of each token.
std::string fillTemplate(std::string text, const TemplateReplacements& replacements);

// Texts of the values, always with "." as the decimal separator (LTspice reads no other).
std::string spiceInteger(long double value);    // truncated toward zero: 50, 7000000
std::string spiceMegahertz(long double hertz);  // "%.2f" of MHz + "E6": 11.50E6
// Element values in the unit their designer shows them in, with at least four significant
// digits and never fewer decimals than the designer shows (`shownDecimals`), so that the
// schematic is the circuit on screen: 140.51p, 0.02509u, 4.918u, 1.224K, 999.90.
std::string spiceCapacitance(long double farads, int shownDecimals = 2);  // in pF
std::string spiceInductance(long double henries, int shownDecimals = 2);  // in uH
std::string spiceActiveCapacitance(double farads);                        // 47.00p, 10.00n, 1.000u
std::string spiceActiveResistance(double ohms);                           // 999.90, 1.500K

// The placeholders of a designed circuit in the order its template takes them: "%IMP%",
// "%START%", "%C1%" ... "%C5%" (empty for capacitors the circuit lacks), "%L1%", "%L2%",
// "%NAME%", then for the band-pass "%L3%" ... "%L5%", "%STOP%"; the active stages'
// "%C11%" ... "%R23%" (0 for an element the circuit lacks). A passive ladder's part values
// are read from its Circuit (filterCircuit()), the value its schematic labels and the
// component stress read, so that the schematic holds the parts the calculator shows.
TemplateReplacements ltspiceReplacements(const FilterCircuit& circuit);

// Why the circuit cannot be exported (no design yet, a value that is not finite), or nothing.
std::optional<std::string> exportRefusal(const FilterCircuit& circuit);

// The active filters: capacitors C11, C12, C21, C22 and resistors R11 ... R23.
struct ActiveFilterExport {
    double c11 = 0, c12 = 0, c21 = 0, c22 = 0;
    double r11 = 0, r12 = 0, r13 = 0, r21 = 0, r22 = 0, r23 = 0;
};
TemplateReplacements activeFilterReplacements(const ActiveFilterExport& values);

}  // namespace tx
