#include "core/geo/place_report.h"

#include "core/numbers/format_settings.h"
#include "core/numbers/numbers.h"

#include <algorithm>
#include <cmath>

namespace tx {
namespace {

const char* const kDateTimePattern = "mm/dd/yyyy hh:nn";
constexpr double kMilesPerKilometre = 0.6213712;

// A bearing or a distance as whole units toward zero; one that cannot be computed is 0.
std::string wholeText(long double value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

std::string hemisphereDms(double value, char positive, char negative) {
    return (value >= 0 ? positive : negative) + TMeridan::RealtoDMS(value);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string addressNumber(double value) {
    std::string text = formatGeneral(value);
    std::replace(text.begin(), text.end(), formatSettings().decimalSeparator, '.');
    return text;
}

}  // namespace

SolarTimes solarTimesOn(double latitude, double longitude, DateTime now) {
    const DateTime day = std::floor(now) + 1.0 / 86400;
    SolarTimes times;
    TMeridan::CalculateSolarTimes(latitude, longitude, day, times.sunrise, times.solarNoon, times.sunset);
    return times;
}

std::string utcTimeText(const std::optional<DateTime>& t) {
    return t ? formatDateTime(kDateTimePattern, *t) + " UTC" : "none";
}

std::string localTimeText(const std::optional<DateTime>& t) {
    return t ? formatDateTime(kDateTimePattern, UTCToLocalTime(*t)) + " LCL" : "none";
}

std::string remoteCityText(const RemoteCity& city, const TMeridan::LatLon& home, const SolarTimes& times) {
    const double lat = city.position.Latitude;
    const double lon = city.position.Longitude;
    const std::string heading = city.name + "," + city.region + "  " + city.country;
    const std::string position = " Latitude: " + formatFloat("%.6f", lat) + "  " + hemisphereDms(lat, 'N', 'S') + "\n" +
                                 "Longitude: " + formatFloat("%.6f", lon) + "  " + hemisphereDms(lon, 'E', 'W');
    const std::string sun = "   Sunrise: " + utcTimeText(times.sunrise) + "\n" +
                            "Solar Noon: " + utcTimeText(times.solarNoon) + "\n" +
                            "    Sunset: " + utcTimeText(times.sunset);
    const long double miles = static_cast<long double>(TMeridan::Distance(home, city.position)) * kMilesPerKilometre;
    const std::string route = "Bearing to: " + wholeText(TMeridan::Azimuth(home, city.position)) + "    " +
                              "Bearing from: " + wholeText(TMeridan::Azimuth(city.position, home)) + "\n" +
                              "Distance: " + wholeText(miles) + " sm" +
                              "     Locator: " + TMeridan::LatLongToLocator(city.position);
    return heading + "\n\n" + position + "\n\n" + sun + "\n\n" + route;
}

std::string staticMapAddress(const std::string& addressTemplate, const std::string& key, const StaticMap& map) {
    std::string address = addressTemplate + key;
    replaceAll(address, "latitude", addressNumber(map.center.Latitude));
    replaceAll(address, "longitude", addressNumber(map.center.Longitude));
    replaceAll(address, "_zm", std::to_string(map.zoom));
    replaceAll(address, "_map", map.type);
    replaceAll(address, "_width", std::to_string(map.width));
    replaceAll(address, "_height", std::to_string(map.height));
    return address;
}

}  // namespace tx
