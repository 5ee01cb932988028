/*
 * Formats one UTC instant three ways; the date stays the UTC one even when local time falls on
 * another day.
 */
#include "core/system/status_clock.h"

namespace tx {

StatusClockTexts statusClockTexts(DateTime utcNow) {
    const DateTime local = UTCToLocalTime(utcNow);
    return {formatDateTime("mmmm dd yyyy", utcNow), formatDateTime("hh:nn:ss", utcNow) + " UTC",
            formatDateTime("hh:nn:ss", local) + " LCL"};
}

}  // namespace tx
