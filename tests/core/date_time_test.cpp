// Date-times as days since 1899-12-30, their printing, the UTC-to-local conversion and the
// straight-line interpolation.
#include "core/numbers/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace tx {
namespace {

TEST(DateTime, EncodesTheDesktopEpoch) {
    EXPECT_DOUBLE_EQ(encodeDateTime({1899, 12, 30}), 0.0);
    EXPECT_DOUBLE_EQ(encodeDateTime({1970, 1, 1}), 25569.0);
    // 2024-01-01 is day 45292, and noon adds half a day as the fraction.
    EXPECT_DOUBLE_EQ(encodeDateTime({2024, 1, 1, 12, 0, 0, 0}), 45292.5);
    // One second before midnight on a leap day, so a rounding slip in either direction would show
    // up as 1 March.
    const DateTimeFields f = decodeDateTime(encodeDateTime({2024, 2, 29, 23, 59, 59, 0}));
    EXPECT_EQ(f.year, 2024);
    EXPECT_EQ(f.month, 2);
    EXPECT_EQ(f.day, 29);
    EXPECT_EQ(f.hour, 23);
    EXPECT_EQ(f.minute, 59);
    EXPECT_EQ(f.second, 59);
}

TEST(DateTime, PrintsWithThePatternCodes) {
    const DateTime t = encodeDateTime({2024, 1, 1, 12, 5, 7, 0});
    EXPECT_EQ(formatDateTime("mmmm dd yyyy", t), "January 01 2024");
    // Minutes are nn because mm is the month; the next pattern uses both.
    EXPECT_EQ(formatDateTime("hh:nn:ss", t), "12:05:07");
    EXPECT_EQ(formatDateTime("mm/dd/yyyy hh:nn", t), "01/01/2024 12:05");
}

TEST(DateTime, LocalTimeAppliesDaylightSavingOfTheDateConverted) {
    const char* previous = std::getenv("TZ");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    const std::string saved = previous ? previous : "";
    // POSIX offsets count westward, so CET-1 is one hour ahead of UTC; summer time adds another
    // from the last Sunday of March to the last Sunday of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const DateTime summer = encodeDateTime({2024, 7, 1, 12, 0, 0, 0});
    const DateTime winter = encodeDateTime({2024, 1, 1, 12, 0, 0, 0});
    EXPECT_EQ(formatDateTime("hh:nn", UTCToLocalTime(summer)), "14:00");
    EXPECT_EQ(formatDateTime("hh:nn", UTCToLocalTime(winter)), "13:00");
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // Makes the C library reread TZ, so that later tests do not run in this zone.
    tzset();
}

TEST(Interpolate, PassesThroughBothEnds) {
    EXPECT_DOUBLE_EQ(Interpolate(1, 1, 10, 1.39, 1.0338), 1.39);
    EXPECT_DOUBLE_EQ(Interpolate(10, 1, 10, 1.39, 1.0338), 1.0338);
    EXPECT_DOUBLE_EQ(Interpolate(5.5, 1, 10, 0, 9), 4.5);
}

}  // namespace
}  // namespace tx
