#include "core/antennas/wire_length_table.h"

#include "core/numbers/numbers.h"

namespace tx {

WireTable wireLengthTable(const WireTableRequest& r) {
    // NAN fails the test too; a zero or negative step would never reach the upper edge.
    if (!(r.increment > 0)) return {WireTableStatus::IncrementNotPositive, {}};
    std::vector<std::string> lines{r.title + " " + formatGeneral(r.lower) + " - " + formatGeneral(r.upper) + " Mhz", "",
                                   "Frequency\tLength (" + r.unit + ")  "};
    // Count the rows first: a step too small to move f, or an infinite edge, is refused
    // at once instead of running on.
    const long double bound = r.upper + r.increment;
    std::size_t rows = 0;
    for (long double f = r.lower; f <= bound; f += r.increment)
        if (lines.size() + ++rows > kWireTableMaxLines) return {WireTableStatus::TooManyLines, {}};
    long double f = r.lower;
    for (std::size_t i = 0; i < rows; ++i, f += r.increment)
        lines.push_back(format("%.3f\t\t%.3f", {f, r.k / f * r.multiplier}));
    return {WireTableStatus::Built, std::move(lines)};
}

}  // namespace tx
