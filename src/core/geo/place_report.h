#pragma once
// What the Countries calculator tells about a place: its sun times on a day, the text it
// shows for a remote city seen from home, and the address of the city's static map.
#include "core/geo/meridan.h"
#include "core/numbers/date_time.h"

#include <optional>
#include <string>

namespace tx {

struct SolarTimes {
    std::optional<DateTime> sunrise, solarNoon, sunset;  // UTC; empty when the sun has no such time
};

// The sun times at the place on the UTC day of `now` (taken one second after its midnight).
SolarTimes solarTimesOn(double latitude, double longitude, DateTime now);

// "mm/dd/yyyy hh:nn UTC" / "... LCL" (local time), or "none" for a time the sun does not have.
std::string utcTimeText(const std::optional<DateTime>& t);
std::string localTimeText(const std::optional<DateTime>& t);

struct RemoteCity {
    std::string name, region, country;  // as shown: the region may be empty
    TMeridan::LatLon position;
};

// The city's heading, position, sun times, bearings to and from home, distance in statute
// miles and locator, in four blocks separated by empty lines.
std::string remoteCityText(const RemoteCity& city, const TMeridan::LatLon& home, const SolarTimes& times);

struct StaticMap {
    TMeridan::LatLon center;
    int zoom = 16;
    std::string type;  // "roadmap", "terrain", "satellite", "hybrid"
    int width = 0, height = 0;
};

// `addressTemplate` followed by `key`, its placeholders filled: latitude, longitude, _zm, _map,
// _width, _height. Degrees print with '.' whatever the regional settings, as addresses need.
std::string staticMapAddress(const std::string& addressTemplate, const std::string& key, const StaticMap& map);

}  // namespace tx
