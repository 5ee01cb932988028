#include "core/antennas/vertical_table.h"

#include "core/numbers/numbers.h"

#include <array>

namespace tx {
namespace {

struct Band {
    const char* name;
    double mhz;
};

constexpr std::array<Band, 22> kBands{{{"160m", 1.85}, {"160M", 1.9}, {"80M", 3.5},  {"60M", 5.5},  {"41M", 6.0},
                                       {"40M", 7.0},   {"31M", 9.5},  {"30M", 10.1}, {"25M", 11.5}, {"20M", 14.0},
                                       {"19M", 15.5},  {"18M", 16.5}, {"17M", 18.0}, {"16M", 18.5}, {"15M", 21.0},
                                       {"12M", 24.5},  {"12M", 25.5}, {"11M", 26.5}, {"10M", 28.0}, {"10M", 28.5},
                                       {"10M", 29.0},  {"10M", 29.5}}};

constexpr int kColumns = 6;

// Column j's text starts at character 20 + 15 j of a line of 151 blanks; inserting (not
// overwriting) shifts the rest right, so each text starts exactly at its index.
std::string columnLine(const std::string& lead, const std::array<std::string, kColumns>& cells) {
    std::string line = lead + std::string(151, ' ');
    for (int j = 0; j < kColumns; ++j) line.insert(static_cast<std::size_t>(20 + 15 * j), cells[j]);
    return line;
}

std::string trimTrailing(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

std::vector<std::string> verticalAntennaTable(const VerticalTableChoice& choice) {
    std::array<std::string, kColumns> offsets;
    for (int i = 0; i < kColumns; ++i) offsets[i] = formatFixed(i * 0.1, 2);
    std::vector<std::string> lines{choice.title, "", trimTrailing(columnLine("", offsets))};
    for (const Band& band : kBands) {
        // The two bands below 3 MHz step by 0.01 MHz, the others by 0.1 MHz.
        const double step = band.mhz < 3 ? 0.01 : 0.1;
        std::array<std::string, kColumns> cells;
        for (int j = 0; j < kColumns; ++j) {
            const double mhz = band.mhz + j * step;
            cells[j] = formatFixed(choice.k / mhz * choice.multiplier, 2) + " " + choice.unit;
        }
        const std::string lead = std::string(band.name) + " -- " + formatGeneral(band.mhz) + "Mhz";
        lines.push_back(std::string(trimBlanks(columnLine(lead, cells))));
    }
    return lines;
}

}  // namespace tx
