#include "core/antennas/nec_deck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tx {

constexpr double kSegmentsPerWavelength = 20;

std::string necNumber(double value, int decimals) {
    // Below 10^(2 - decimals) the fixed form keeps fewer than three significant digits (a
    // 1E9 MHz Yagi's elements printed as 0.000000); from a million up its cards outgrow the
    // 133 characters nec2c reads of a line.
    const double magnitude = std::fabs(value);
    const bool fixed = value == 0 || (magnitude >= std::pow(10.0, 2 - decimals) && magnitude < 1e6);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      fixed ? std::chars_format::fixed : std::chars_format::scientific, decimals);
    return std::string(buffer, result.ptr);
}

int necSegments(double length, double wavelength, bool odd) {
    if (!std::isfinite(length) || !std::isfinite(wavelength) || !(length > 0) || !(wavelength > 0) ||
        length / wavelength > 1e4)
        throw std::invalid_argument("The design has no finite positive dimensions to export");
    // About one segment length throughout the model: NEC's currents go wrong across a joint of
    // unequal segments.
    int n = std::max(1, static_cast<int>(std::lround(length / (wavelength / kSegmentsPerWavelength))));
    if (odd && n % 2 == 0) ++n;
    return n;
}

std::optional<std::string> necRefusal(const NecModel& m) {
    constexpr double kLowestMHz = 0.001, kHighestMHz = 300000, kSegmentsPerRadius = 8;
    const std::string cannot = "A NEC engine cannot compute this design: ";
    if (!(m.frequency >= kLowestMHz && m.frequency <= kHighestMHz))
        return cannot + "its frequency must lie between 1 kHz and 300 GHz";
    double shortest = INFINITY;
    for (const NecWire& w : m.wires) shortest = std::min(shortest, necDistance(w.from, w.to) / w.segments);
    if (!(m.radius > 0) || !(shortest >= kSegmentsPerRadius * m.radius))
        return cannot + "the wire radius of " + necNumber(m.radius * 1000, 3) +
               " mm is not small against its segments (the shortest is " + necNumber(shortest * 1000, 3) +
               " mm, and each must be at least 8 times the radius)";
    return std::nullopt;
}

double necDistance(const NecPoint& a, const NecPoint& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

std::string necDeck(const NecModel& m) {
    std::string deck;
    for (const std::string& comment : m.comments) deck += "CM " + comment + "\n";
    deck += "CE\n";
    int tag = 0;
    for (const NecWire& w : m.wires) {
        deck += "GW " + std::to_string(++tag) + " " + std::to_string(w.segments);
        for (double v : {w.from.x, w.from.y, w.from.z, w.to.x, w.to.y, w.to.z}) deck += " " + necNumber(v, 6);
        deck += " " + necNumber(m.radius, 7) + "\n";
    }
    const int centre = (m.wires.at(m.fedWire).segments + 1) / 2;
    deck += "GE 0\n";
    deck += "EX 0 " + std::to_string(m.fedWire + 1) + " " + std::to_string(centre) + " 0 1 0\n";
    deck += "FR 0 1 0 0 " + necNumber(m.frequency, 6) + " 0\n";
    deck += "RP 0 1 2 1000 90 0 0 180\n";
    deck += "EN\n";
    return deck;
}

}  // namespace tx
