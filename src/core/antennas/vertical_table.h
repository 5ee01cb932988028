#pragma once
// The vertical-antenna table: for 22 bands, six frequencies each, the length of a 1/4, 1/2
// or 5/8 wave vertical (length in feet = K / f in MHz) in the chosen unit, laid out in
// fixed columns for a monospace font.
#include <string>
#include <vector>

namespace tx {

struct VerticalTableChoice {
    int k = 234;  // 234, 468 or 585 for the 1/4, 1/2 or 5/8 wave
    std::string title = "1/4 Wave Vertical Antenna";
    double multiplier = 1.0;  // from feet
    std::string unit = "ft";
};

// The lines of the table: the title, an empty line, the column header (offsets 0.00 to
// 0.50), then one line per band.
std::vector<std::string> verticalAntennaTable(const VerticalTableChoice& choice);

}  // namespace tx
