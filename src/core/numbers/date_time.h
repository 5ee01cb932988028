#pragma once
// Date-times as the desktop program holds them: days since 1899-12-30, the time of day
// as the fraction.
#include <string>
#include <string_view>

namespace tx {

using DateTime = double;

struct DateTimeFields {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0, millisecond = 0;
};

DateTime encodeDateTime(const DateTimeFields& f);
DateTimeFields decodeDateTime(DateTime t);

// Seconds since the Unix epoch (UTC) <-> DateTime.
DateTime fromUnixSeconds(double seconds);
double toUnixSeconds(DateTime t);

// Prints with the codes yyyy, mm, mmmm (month name from FormatSettings), dd, hh, nn, ss;
// '/' and ':' print the regional date and time separators; other characters are copied.
std::string formatDateTime(std::string_view pattern, DateTime t);

// The same instant in the computer's local time zone, daylight saving applied for the
// date converted (the C library's conversion).
DateTime UTCToLocalTime(DateTime utc);

// The straight line through (x1, y1) and (x2, y2) evaluated at x; no guard for x2 = x1.
double Interpolate(double x, double x1, double x2, double y1, double y2);

}  // namespace tx
