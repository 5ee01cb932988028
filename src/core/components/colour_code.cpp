#include "core/components/colour_code.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace tx {
namespace {

constexpr int kLowestMultiplier = -3;  // pink
constexpr int kHighestMultiplier = 9;  // white

bool isDigit(BandColour c) { return c <= BandColour::White; }

int multiplierExponent(BandColour c) {
    switch (c) {
        case BandColour::Gold:
            return -1;
        case BandColour::Silver:
            return -2;
        case BandColour::Pink:
            return -3;
        default:
            return static_cast<int>(c);
    }
}

BandColour multiplierColour(int exponent) {
    switch (exponent) {
        case -1:
            return BandColour::Gold;
        case -2:
            return BandColour::Silver;
        case -3:
            return BandColour::Pink;
        default:
            return static_cast<BandColour>(exponent);
    }
}

// Grey has none: charts give it as +-0.05 % and as +-0.1 %, so it is not read as either.
std::optional<double> tolerancePercent(BandColour c) {
    switch (c) {
        case BandColour::Brown:
            return 1;
        case BandColour::Red:
            return 2;
        case BandColour::Orange:
            return 0.05;
        case BandColour::Yellow:
            return 0.02;
        case BandColour::Green:
            return 0.5;
        case BandColour::Blue:
            return 0.25;
        case BandColour::Violet:
            return 0.1;
        case BandColour::Gold:
            return 5;
        case BandColour::Silver:
            return 10;
        default:
            return std::nullopt;
    }
}

std::string lowerName(BandColour c) {
    std::string name(bandColourName(c));
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

void requireBandCount(std::size_t bands) {
    if (bands != 4 && bands != 5) throw std::invalid_argument("A colour code has 4 or 5 bands");
}

}  // namespace

std::string_view bandColourName(BandColour colour) {
    static constexpr std::string_view kNames[] = {"Black",  "Brown", "Red",   "Orange", "Yellow", "Green", "Blue",
                                                  "Violet", "Grey",  "White", "Gold",   "Silver", "Pink"};
    return kNames[static_cast<int>(colour)];
}

int bandCount(ESeries series) { return eSeriesDigits(series) == 2 ? 4 : 5; }

std::vector<BandColour> colourBands(double ohms, int bands) {
    requireBandCount(static_cast<std::size_t>(bands));
    if (!(ohms > 0) || !std::isfinite(ohms))
        throw std::invalid_argument("The value must be a finite number greater than 0");
    const int digits = bands - 2;
    const long long low = digits == 2 ? 10 : 100, high = low * 10;
    // The figures D and exponent m with value = D * 10^m, D of exactly `digits` digits; log10
    // may be one off near a power of ten.
    const int estimate = static_cast<int>(std::floor(std::log10(ohms))) - (digits - 1);
    for (int m = estimate - 1; m <= estimate + 1; ++m) {
        const long long figures = std::llround(ohms / std::pow(10.0, m));
        if (figures < low || figures >= high) continue;
        if (std::abs(decimalValue(figures, m) - ohms) > 1e-12 * ohms) continue;
        if (m < kLowestMultiplier || m > kHighestMultiplier)
            throw std::invalid_argument("The value needs a multiplier beyond those of the colour code");
        std::vector<BandColour> code;
        for (long long unit = low; unit > 0; unit /= 10) code.push_back(static_cast<BandColour>(figures / unit % 10));
        code.push_back(multiplierColour(m));
        code.push_back(digits == 2 ? BandColour::Gold : BandColour::Brown);
        return code;
    }
    throw std::invalid_argument("The value has more significant figures than " + std::to_string(bands) +
                                " bands carry");
}

BandReading readColourBands(std::span<const BandColour> bands) {
    requireBandCount(bands.size());
    if (bands.front() == BandColour::Black) throw BandError(1, "A black first band names no value");
    const std::size_t digits = bands.size() - 2;
    long long figures = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (!isDigit(bands[i]))
            throw BandError(static_cast<int>(i + 1),
                            "A " + lowerName(bands[i]) + " band names no digit (band " + std::to_string(i + 1) + ")");
        figures = figures * 10 + static_cast<int>(bands[i]);
    }
    const BandColour last = bands.back();
    const std::optional<double> tolerance = tolerancePercent(last);
    if (!tolerance)
        throw BandError(static_cast<int>(bands.size()), "A " + lowerName(last) + " band names no tolerance");
    return {decimalValue(figures, multiplierExponent(bands[digits])), *tolerance};
}

}  // namespace tx
