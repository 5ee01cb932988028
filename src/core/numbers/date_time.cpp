#include "core/numbers/date_time.h"

#include "core/numbers/format_settings.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace tx {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kUnixEpochAsDateTime = 25569.0;  // 1970-01-01

// Days from 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant's algorithm.
long long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

DateTime encodeDateTime(const DateTimeFields& f) {
    const double days = static_cast<double>(daysFromCivil(f.year, f.month, f.day)) + kUnixEpochAsDateTime;
    const double fraction = (f.hour * 3600.0 + f.minute * 60.0 + f.second + f.millisecond / 1000.0) / kSecondsPerDay;
    return days + fraction;
}

DateTimeFields decodeDateTime(DateTime t) {
    // Work in whole milliseconds so that 23:59:59.9996 does not print as 24:00:00.
    const long long totalMs = std::llround(t * kSecondsPerDay * 1000.0);
    long long dayNumber = totalMs / 86400000LL;
    long long msOfDay = totalMs % 86400000LL;
    if (msOfDay < 0) msOfDay += 86400000LL, --dayNumber;
    DateTimeFields f;
    civilFromDays(dayNumber - static_cast<long long>(kUnixEpochAsDateTime), f.year, f.month, f.day);
    f.hour = static_cast<int>(msOfDay / 3600000);
    f.minute = static_cast<int>(msOfDay / 60000 % 60);
    f.second = static_cast<int>(msOfDay / 1000 % 60);
    f.millisecond = static_cast<int>(msOfDay % 1000);
    return f;
}

DateTime fromUnixSeconds(double seconds) { return seconds / kSecondsPerDay + kUnixEpochAsDateTime; }

double toUnixSeconds(DateTime t) { return (t - kUnixEpochAsDateTime) * kSecondsPerDay; }

std::string formatDateTime(std::string_view pattern, DateTime t) {
    const DateTimeFields f = decodeDateTime(t);
    const FormatSettings& fs = formatSettings();
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy"))
            out += std::to_string(f.year), i += 4;
        else if (rest.starts_with("mmmm"))
            out += fs.longMonthNames[f.month - 1], i += 4;
        else if (rest.starts_with("mm"))
            out += twoDigits(f.month), i += 2;
        else if (rest.starts_with("dd"))
            out += twoDigits(f.day), i += 2;
        else if (rest.starts_with("hh"))
            out += twoDigits(f.hour), i += 2;
        else if (rest.starts_with("nn"))
            out += twoDigits(f.minute), i += 2;
        else if (rest.starts_with("ss"))
            out += twoDigits(f.second), i += 2;
        else if (rest.front() == '/')
            out += fs.dateSeparator, ++i;
        else if (rest.front() == ':')
            out += fs.timeSeparator, ++i;
        else
            out += rest.front(), ++i;
    }
    return out;
}

DateTime UTCToLocalTime(DateTime utc) {
    const double seconds = toUnixSeconds(utc);
    const std::time_t whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    localtime_r(&whole, &local);
    const double offset = static_cast<double>(local.tm_gmtoff);
    return fromUnixSeconds(seconds + offset);
}

double Interpolate(double x, double x1, double x2, double y1, double y2) {
    const long double result = y1 + (static_cast<long double>(y2) - y1) * (static_cast<long double>(x) - x1) /
                                        (static_cast<long double>(x2) - x1);
    return static_cast<double>(result);
}

}  // namespace tx
