#pragma once
// The one process-wide set of regional number and date settings. Every parse and every
// print goes through it; the program takes it from the user's locale at start and tests
// may install another one (for example a decimal-comma locale).
#include <array>
#include <string>

namespace tx {

struct FormatSettings {
    char decimalSeparator = '.';
    char thousandSeparator = ',';
    char dateSeparator = '/';
    char timeSeparator = ':';
    std::array<std::string, 12> longMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
};

const FormatSettings& formatSettings();
void setFormatSettings(const FormatSettings& settings);

}  // namespace tx
