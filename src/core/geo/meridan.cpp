#include "core/geo/meridan.h"

#include "core/numbers/constants.h"
#include "core/numbers/numbers.h"
#include "core/numbers/quoted_input.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>
#include <stdexcept>

namespace tx {
namespace {

using Real = long double;

constexpr Real kEarthRadiusKm = 6367.0L;
// 2 pi / 365 as the solar formulas give it (no leap-year variant).
constexpr Real kYearRadiansPerDay = 0.01721420632103996L;
// Zenith of sunrise and sunset: 90 degrees plus refraction and the sun's radius.
constexpr Real kSunriseZenithDeg = 90.833L;
// Latitudes nearer the poles are computed as this one.
constexpr double kPolarLimit = 89.8;
// Date-times that print as a calendar date (years 1 to 9999).
constexpr Real kFirstDateTime = -693593.0L;
constexpr Real kLastDateTime = 2958466.0L;

Real toRadians(Real degrees) { return degrees * kPi / 180.0L; }
Real toDegrees(Real radians) { return radians * 180.0L / kPi; }

// Rounding toward zero into an integer, saturating outside the range; NaN gives 0, so
// that no conversion is undefined whatever the input.
long long truncated(Real value) {
    if (std::isnan(value)) return 0;
    constexpr Real kLimit = static_cast<Real>(std::numeric_limits<long long>::max());
    if (value >= kLimit) return std::numeric_limits<long long>::max();
    if (value <= -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

// Central angle whose cosine is x (rounded to double first, as the formula is written).
Real centralAngle(Real cosine) {
    const Real x = static_cast<double>(cosine);
    const Real t = std::atan(std::fabs(std::sqrt(1.0L - x * x) / x));
    return x < 0 ? kPi - t : t;
}

Real cosineOfCentralAngle(Real lat1, Real lon1, Real lat2, Real lon2) {
    return std::cos(lon1 - lon2) * std::cos(lat1) * std::cos(lat2) + std::sin(lat1) * std::sin(lat2);
}

// The letter or digit `base` + index, the code taken modulo 256 as a byte.
char gridCharacter(char base, long long index) {
    return static_cast<char>(static_cast<unsigned char>((static_cast<unsigned char>(base) + index) & 0xFF));
}

std::string upperCaseAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

int parseInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument("'" + quotedInput(text) + "' is not a valid integer value");
    return value;
}

// --- Sun position (fractional year, equation of time, declination, hour angle) ---

Real fractionalYear(Real dayOfYear) { return kYearRadiansPerDay * (dayOfYear - 1); }
Real fractionalYearAt(Real dayOfYear, Real hour) { return kYearRadiansPerDay * (dayOfYear - 1 + hour / 24); }

// Minutes.
Real equationOfTime(Real g) {
    return 229.18L * (0.000075L + 0.001868L * std::cos(g) - 0.032077L * std::sin(g) - 0.014615L * std::cos(2 * g) -
                      0.040849L * std::sin(2 * g));
}

// Radians.
Real solarDeclination(Real g) {
    return 0.006918L - 0.399912L * std::cos(g) + 0.070257L * std::sin(g) - 0.006758L * std::cos(2 * g) +
           0.000907L * std::sin(2 * g);
}

// Radians; positive for sunrise, negative for sunset; NaN when the sun does not cross the
// horizon that day.
Real hourAngle(bool sunrise, Real latitudeDeg, Real declination) {
    const Real lat = toRadians(latitudeDeg);
    const Real ha = std::acos(std::cos(toRadians(kSunriseZenithDeg)) / (std::cos(lat) * std::cos(declination)) -
                              std::tan(lat) * std::tan(declination));
    return sunrise ? ha : -ha;
}

Real crossingMinutes(bool sunrise, Real latitude, Real lonW, Real dayOfYear, Real firstEstimateDay) {
    const Real g0 = fractionalYear(firstEstimateDay);
    const Real estimate =
        720 + 4 * (lonW - toDegrees(hourAngle(sunrise, latitude, solarDeclination(g0)))) - equationOfTime(g0);
    const Real g1 = fractionalYearAt(dayOfYear, std::trunc(estimate / 60));
    return 720 + 4 * (lonW - toDegrees(hourAngle(sunrise, latitude, solarDeclination(g1)))) - equationOfTime(g1);
}

Real solarNoonMinutes(Real lonW, Real dayOfYear) {
    const Real g = fractionalYearAt(dayOfYear, std::trunc(lonW / 15 + 12));
    return 720 + 4 * lonW - equationOfTime(g);
}

int dayOfYear(DateTime date) {
    const DateTimeFields f = decodeDateTime(date);
    return static_cast<int>(encodeDateTime({f.year, f.month, f.day}) - encodeDateTime({f.year, 1, 1})) + 1;
}

// Minutes after 00:00 of `day` as a date-time, seconds dropped.
std::optional<DateTime> timeOnDay(Real day, Real minutes) {
    if (!std::isfinite(minutes)) return std::nullopt;
    const Real result = day + std::trunc(minutes) * 60 / 86400;
    if (result < kFirstDateTime || result >= kLastDateTime) return std::nullopt;
    return static_cast<double>(result);
}

}  // namespace

TMeridan::LatLon TMeridan::LocatorToLatLong(const std::string& value, const WarningSink& warn) {
    std::string text = upperCaseAscii(value);
    if (text.size() < 4) text = "AA00AA";
    while (text.size() < 6) text += 'L';

    static const std::regex kLocator("^[A-R]{2}[0-9]{2}[A-X]{2}$");
    LatLon result;
    if (!std::regex_match(text, kLocator)) {
        if (warn) warn(quotedInput(text) + " is not a valid Maidenhead grid locator");
        return result;
    }
    const auto letter = [&](int i) -> Real { return text[i] - 'A'; };
    const auto digit = [&](int i) -> Real { return text[i] - '0'; };
    result.Latitude = static_cast<double>(letter(1) * 10 - 90 + digit(3) + letter(5) / 24 + 1.0L / 48);
    result.Longitude = static_cast<double>(-(180 - letter(0) * 20 - digit(2) * 2 - letter(4) / 12 - 1.0L / 24));
    return result;
}

std::string TMeridan::LatLongToLocator(const LatLon& ll) { return LatLongToLocator(ll.Latitude, ll.Longitude); }

std::string TMeridan::LatLongToLocator(double Latitude, double Longitude) {
    Real a = static_cast<Real>(Longitude) + 180;
    Real c = static_cast<Real>(Latitude) + 90;
    const long long f1 = truncated(a / 20);
    const long long f2 = truncated(c / 10);
    a -= static_cast<Real>(f1) * 20;
    c -= static_cast<Real>(f2) * 10;
    const long long s1 = truncated(a / 2);
    const long long s2 = truncated(c);
    const long long t1 = truncated((a - static_cast<Real>(s1) * 2) * 12);
    const long long t2 = truncated((c - static_cast<Real>(s2)) * 24);
    return {gridCharacter('A', f1), gridCharacter('A', f2), gridCharacter('0', s1),
            gridCharacter('0', s2), gridCharacter('A', t1), gridCharacter('A', t2)};
}

double TMeridan::RadToDeg(double value) { return static_cast<double>(toDegrees(value)); }

double TMeridan::DegToRad(double value) { return static_cast<double>(toRadians(value)); }

double TMeridan::Distance(const std::string& a, const std::string& b, const WarningSink& warn) {
    const LatLon to = LocatorToLatLong(b, warn);
    const LatLon from = LocatorToLatLong(a, warn);
    return Distance(from, to);
}

double TMeridan::Distance(const LatLon& a, const LatLon& b) {
    const Real x = cosineOfCentralAngle(toRadians(a.Latitude), toRadians(a.Longitude), toRadians(b.Latitude),
                                        toRadians(b.Longitude));
    return static_cast<double>(centralAngle(x) * kEarthRadiusKm);
}

double TMeridan::Azimuth(const std::string& a, const std::string& b, const WarningSink& warn) {
    const LatLon to = LocatorToLatLong(b, warn);
    const LatLon from = LocatorToLatLong(a, warn);
    return Azimuth(from, to);
}

double TMeridan::Azimuth(const LatLon& a, const LatLon& b) {
    const Real lat1 = toRadians(a.Latitude), lon1 = toRadians(a.Longitude);
    const Real lat2 = toRadians(b.Latitude), lon2 = toRadians(b.Longitude);
    const Real d = centralAngle(cosineOfCentralAngle(lat1, lon1, lat2, lon2));
    const Real y = static_cast<double>(std::sin(lon2 - lon1) * std::cos(lat2) * std::cos(lat1));
    const Real x = static_cast<double>(std::sin(lat2) - std::sin(lat1) * std::cos(d));
    Real theta = std::atan(std::fabs(y / x));
    if (x < 0) theta = kPi - theta;
    if (y < 0) theta = -theta;
    if (theta < 0) theta += 2 * kPi;
    return static_cast<double>(toDegrees(theta));
}

double TMeridan::DMStoReal(const std::string& deg, const std::string& min, const std::string& sec) {
    const char hemisphere = deg.empty() ? '\0' : deg.front();
    const int degrees = parseInteger(deg.empty() ? deg : deg.substr(1));
    const int minutes = parseInteger(min);
    const auto seconds = parseExtended(sec);
    if (!seconds) throw std::invalid_argument("'" + quotedInput(sec) + "' is not a valid floating point value");
    const Real value = (minutes + *seconds / 60) / 60 + degrees;
    return static_cast<double>(hemisphere == 'S' || hemisphere == 'W' ? -value : value);
}

TMeridan::Numbers TMeridan::Num(double x) {
    Numbers n;
    if (std::isnan(x)) return n;
    const Real whole = std::trunc(static_cast<Real>(x));
    constexpr Real kMax = std::numeric_limits<std::int32_t>::max();
    constexpr Real kMin = std::numeric_limits<std::int32_t>::min();
    n.ip = static_cast<std::int32_t>(whole > kMax ? kMax : whole < kMin ? kMin : whole);
    n.fp = static_cast<double>(x - static_cast<Real>(n.ip));
    return n;
}

std::string TMeridan::RealtoDMS(double value) {
    Real a = std::fabs(static_cast<Real>(value));
    const long long d = truncated(a);
    a = static_cast<double>((a - static_cast<Real>(d)) * 60);
    const long long m = truncated(a);
    a = static_cast<double>((a - static_cast<Real>(m)) * 60);
    const long long s = truncated(a);
    const long long h = truncated((a - static_cast<Real>(s)) * 100);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.3lld:%.2lld:%.2lld.%.2lld", d, m, s, h);
    return buffer;
}

void TMeridan::CalculateSolarTimes(double dLatitude, double dLongitude, DateTime dtDesiredDate,
                                   std::optional<DateTime>& dtSunrise, std::optional<DateTime>& dtSolarNoon,
                                   std::optional<DateTime>& dtSunset) {
    dtSunrise = dtSolarNoon = dtSunset = std::nullopt;
    double latitude = dLatitude;
    if (latitude >= -90 && latitude < -kPolarLimit)
        latitude = -kPolarLimit;
    else if (latitude > kPolarLimit && latitude <= 90)
        latitude = kPolarLimit;
    const Real lonW = -static_cast<Real>(dLongitude);
    if (!std::isfinite(dtDesiredDate) || dtDesiredDate < kFirstDateTime || dtDesiredDate >= kLastDateTime) return;
    const Real day = std::trunc(static_cast<Real>(dtDesiredDate));
    const Real n = dayOfYear(dtDesiredDate);

    dtSunrise = timeOnDay(day, crossingMinutes(true, latitude, lonW, n, n));
    dtSolarNoon = timeOnDay(day, solarNoonMinutes(lonW, n));
    dtSunset = timeOnDay(day, crossingMinutes(false, latitude, lonW, n, n + 1));
}

}  // namespace tx
