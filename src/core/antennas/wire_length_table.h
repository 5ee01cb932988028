#pragma once
// The wire-length table: the length of one antenna type (length in feet = K / f in MHz)
// from a lower to an upper band edge by a fixed increment, in the chosen unit.
#include <string>
#include <vector>

namespace tx {

struct WireTableRequest {
    int k = 0;  // the antenna type's length constant
    std::string title;
    double multiplier = 0;  // from feet
    std::string unit;
    long double lower = 0, upper = 0, increment = 0;  // MHz
};

// The largest table built; a longer one is refused rather than built.
inline constexpr std::size_t kWireTableMaxLines = 100000;

enum class WireTableStatus { Built, IncrementNotPositive, TooManyLines };

struct WireTable {
    WireTableStatus status = WireTableStatus::Built;
    std::vector<std::string> lines;  // title, empty line, heading, one line per frequency
};

// Rows run from the lower edge while f <= upper + increment (the bound includes one step
// above the upper edge), f summed in extended precision.
WireTable wireLengthTable(const WireTableRequest& request);

}  // namespace tx
