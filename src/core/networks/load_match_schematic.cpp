#include "core/networks/load_match_schematic.h"

#include "core/numbers/constants.h"

#include <charconv>

namespace tx {
namespace {

// The rail runs at y = 0: Rs ends at x = -368, the network spans "in" (-320) to "out"
// (-176), and the load hangs from x = -32. Pins as LTspice places them: res and ind at
// (16, 16) and (16, 96) of the symbol, cap at (16, 0) and (16, 64); R90 turns (x, y) into (-y, x).
constexpr int kIn = -320, kOut = -176, kLoad = -32;

// Seven significant digits, "." as the decimal point whatever the locale.
std::string spiceNumber(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr;
    return std::string(text, end);
}

const char* symbolOf(PartKind kind) { return kind == PartKind::Capacitor ? "cap" : "ind"; }
const char* prefixOf(PartKind kind) { return kind == PartKind::Capacitor ? "C" : "L"; }
int pinSpan(PartKind kind) { return kind == PartKind::Capacitor ? 64 : 80; }  // pin to pin

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string wire(int x1, int y1, int x2, int y2) { return "WIRE " + point(x1, y1) + " " + point(x2, y2) + "\n"; }
std::string ground(int x, int y) { return "FLAG " + point(x, y) + " 0\n"; }

std::string symbol(const char* kind, int x, int y, const char* rotation, const std::string& name,
                   const std::string& value) {
    return std::string("SYMBOL ") + kind + " " + point(x, y) + " " + rotation + "\nSYMATTR InstName " + name +
           "\nSYMATTR Value " + value + "\n";
}

// A part standing from (x, top) downward; returns its lower pin's y.
int verticalPart(std::string& lines, const ReactivePart& part, int x, int top, const std::string& name) {
    const int offset = part.kind == PartKind::Capacitor ? 0 : 16;
    lines += symbol(symbolOf(part.kind), x - 16, top - offset, "R0", name, spiceNumber(part.value));
    return top + pinSpan(part.kind);
}

}  // namespace

TemplateReplacements loadMatchReplacements(const LSolution& solution, std::complex<double> load, double f, double r0,
                                           const std::string& name) {
    std::string parts;
    // The series part ends at "out"; a wire joins its other pin to "in".
    if (solution.series.kind != PartKind::None) {
        const int left = kOut - pinSpan(solution.series.kind);
        const int x = solution.series.kind == PartKind::Capacitor ? kOut : kOut + 16;
        parts += symbol(symbolOf(solution.series.kind), x, -16, "R90",
                        std::string(prefixOf(solution.series.kind)) + "1", spiceNumber(solution.series.value));
        parts += wire(kIn, 0, left, 0);
        parts += "FLAG " + point(kOut, 0) + " out\n";
    } else {
        parts += wire(kIn, 0, kOut, 0);  // "out" is "in": one name for the node
    }
    if (solution.shunt.kind != PartKind::None) {
        const int x = solution.topology == LTopology::SeriesFirst ? kOut : kIn;
        parts += ground(x, verticalPart(parts, solution.shunt, x, 0, std::string(prefixOf(solution.shunt.kind)) + "2"));
    }
    // The load: R from "out", then the part of its reactance at f down to ground.
    parts += wire(kOut, 0, kLoad, 0);
    parts += symbol("res", kLoad - 16, -16, "R0", "RL", spiceNumber(load.real()));
    const ReactivePart reactance = partOfReactance(load.imag(), static_cast<double>(kTwoPi) * f);
    const int bottom = reactance.kind == PartKind::None
                           ? 80
                           : verticalPart(parts, reactance, kLoad, 80, std::string(prefixOf(reactance.kind)) + "L");
    parts += ground(kLoad, bottom);
    parts.pop_back();  // the template's line end follows
    return {{"%IMP%", spiceNumber(r0)},
            {"%PARTS%", parts},
            {"%START%", spiceNumber(f / 2)},
            {"%STOP%", spiceNumber(f * 2)},
            {"%NAME%", name}};
}

}  // namespace tx
