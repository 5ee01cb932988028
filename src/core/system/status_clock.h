#pragma once
// The three clock texts of the status bar for one instant.
#include "core/numbers/date_time.h"

#include <string>

namespace tx {

struct StatusClockTexts {
    std::string date;       // the UTC date, "mmmm dd yyyy"
    std::string utcTime;    // "hh:nn:ss UTC"
    std::string localTime;  // "hh:nn:ss LCL", the computer's time zone
};

StatusClockTexts statusClockTexts(DateTime utcNow);

}  // namespace tx
