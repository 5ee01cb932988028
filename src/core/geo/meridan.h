#pragma once
// Position arithmetic: Maidenhead locators, great-circle distance and bearing on a sphere,
// degrees-minutes-seconds, and the UTC times of sunrise, solar noon and sunset.
// Every operation is a pure function of its arguments, computed in extended precision and
// rounded to double at the end. Angles inside are radians; distances are kilometres.
#include "core/numbers/date_time.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tx {

class TMeridan {
public:
    struct LatLon {
        double Latitude = 0;   // decimal degrees, north positive
        double Longitude = 0;  // decimal degrees, east positive
        std::string County;    // not set by any operation here
        bool Valid = false;    // not set by any operation here
    };

    struct Numbers {
        std::int32_t ip = 0;  // integer part (toward zero)
        double fp = 0;        // fractional part, same sign as the value
    };

    // Receives the warning text for a locator that cannot be read.
    using WarningSink = std::function<void(const std::string&)>;

    // Centre of the 6-character square. Texts of 4 or 5 characters are completed with "L"
    // (the middle sub-square); shorter texts read as "AA00AA". A text that is still not a
    // locator gives latitude 0 and longitude 0 after sending `warn` a message that begins
    // with the completed, upper-cased text.
    static LatLon LocatorToLatLong(const std::string& value, const WarningSink& warn = {});
    static std::string LatLongToLocator(const LatLon& ll);
    static std::string LatLongToLocator(double Latitude, double Longitude);

    static double RadToDeg(double value);
    static double DegToRad(double value);

    static double Distance(const std::string& a, const std::string& b, const WarningSink& warn = {});
    static double Distance(const LatLon& a, const LatLon& b);
    // Initial bearing from a towards b, degrees in [0, 360); not-a-number when a and b coincide.
    static double Azimuth(const std::string& a, const std::string& b, const WarningSink& warn = {});
    static double Azimuth(const LatLon& a, const LatLon& b);

    // deg starts with the hemisphere letter ("S" and "W" give negative values); sec is
    // read with the regional settings. Throws std::invalid_argument for a text that is
    // not a number.
    static double DMStoReal(const std::string& deg, const std::string& min, const std::string& sec);
    // Integer and fractional parts; values beyond the 32-bit range saturate, NaN gives 0.
    static Numbers Num(double x);
    // "ddd:mm:ss.hh" of the absolute value, each stage truncated.
    static std::string RealtoDMS(double value);

    // UTC sunrise, solar noon and sunset on the date of dtDesiredDate, to the whole minute.
    // A time the sun does not have on that date (polar day or night), or one that cannot be
    // computed from the inputs, is std::nullopt.
    static void CalculateSolarTimes(double dLatitude, double dLongitude, DateTime dtDesiredDate,
                                    std::optional<DateTime>& dtSunrise, std::optional<DateTime>& dtSolarNoon,
                                    std::optional<DateTime>& dtSunset);
};

}  // namespace tx
