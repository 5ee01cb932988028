#pragma once
// A wire antenna as an NEC-2 input deck, for simulators such as nec2c: straight wires in
// metres in free space, one voltage source at the centre of one wire, one frequency, and
// the far field straight ahead (+x) and straight back.
#include <optional>
#include <string>
#include <vector>

namespace tx {

struct NecPoint {
    double x = 0, y = 0, z = 0;
};

struct NecWire {
    NecPoint from, to;
    int segments = 1;
};

struct NecModel {
    std::vector<std::string> comments;  // CM lines
    std::vector<NecWire> wires;         // tags 1, 2, ... in order
    double radius = 0;                  // wire radius, metres
    std::size_t fedWire = 0;            // index into wires; the source sits on its centre segment
    double frequency = 0;               // MHz
};

// Segments of about a twentieth of a wavelength, the count rounded to the nearest whole (at
// least one), so that the segments meeting at a joint are alike; `odd` puts a segment at the
// centre.
// Throws std::invalid_argument unless the length and wavelength are finite and positive.
int necSegments(double length, double wavelength, bool odd);

// Fixed-point with "." as decimal point, whatever the locale; E notation ("1.500000e+08")
// for a value too small to keep three significant digits or too large for a card.
std::string necNumber(double value, int decimals);

double necDistance(const NecPoint& a, const NecPoint& b);

// Why a NEC engine cannot compute the model, or nothing: a frequency outside 1 kHz to 300 GHz,
// or a wire radius not small against a wire's segments (thin-wire segments must be at least
// eight radii long, which also keeps the radius small against each wire and the wavelength).
std::optional<std::string> necRefusal(const NecModel& model);

// The deck's text, numbers with "." as decimal point in every locale.
std::string necDeck(const NecModel& model);

}  // namespace tx
