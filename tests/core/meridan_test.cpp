#include "core/geo/meridan.h"
#include "core/geo/stored_coordinate.h"
#include "core/numbers/format_settings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

namespace tx {
namespace {

using M = TMeridan;

M::LatLon at(double latitude, double longitude) {
    M::LatLon ll;
    ll.Latitude = latitude;
    ll.Longitude = longitude;
    return ll;
}

TEST(MeridanLocator, PositionToLocator) {
    struct Case {
        double lat, lon;
        const char* locator;
    };
    const Case cases[] = {
        {32.3, -110.8, "DM42OH"},    {0, 0, "JJ00AA"},  {51.5, -0.1, "IO91WM"}, {-90, -180, "AA00AA"},
        {89.999, 179.999, "RR99XX"}, {90, 0, "JS00AA"},  // latitude 90 runs past the last field
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::LatLongToLocator(c.lat, c.lon), c.locator) << c.lat << ", " << c.lon;
        EXPECT_EQ(M::LatLongToLocator(at(c.lat, c.lon)), c.locator);
    }
}

TEST(MeridanLocator, LocatorToCentreOfSquare) {
    struct Case {
        const char* text;
        double lat, lon;
    };
    const Case cases[] = {
        {"DM42OH", 32.3125, -110.79166666666667},           {"dm42oh", 32.3125, -110.79166666666667},
        {"dm42", 32.479166666666667, -111.04166666666667},   // read as DM42LL
        {"DM42O", 32.479166666666667, -110.79166666666667},  // read as DM42OL
        {"JJ", -89.979166666666667, -179.95833333333333},    // fewer than 4: AA00AA
        {"", -89.979166666666667, -179.95833333333333},
    };
    for (const Case& c : cases) {
        int warnings = 0;
        const M::LatLon ll = M::LocatorToLatLong(c.text, [&](const std::string&) { ++warnings; });
        EXPECT_NEAR(ll.Latitude, c.lat, 1e-12) << c.text;
        EXPECT_NEAR(ll.Longitude, c.lon, 1e-12) << c.text;
        EXPECT_EQ(warnings, 0) << c.text;
        EXPECT_TRUE(ll.County.empty());
        EXPECT_FALSE(ll.Valid);
    }
}

TEST(MeridanLocator, InvalidLocatorWarnsWithPaddedTextAndGivesOrigin) {
    struct Case {
        const char* text;
        const char* warningStart;
    };
    const Case cases[] = {{"zz99", "ZZ99LL"}, {"DM42Z", "DM42ZL"}, {"DM42OHAA", "DM42OHAA"}, {"DMA2OH", "DMA2OH"}};
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        const M::LatLon ll = M::LocatorToLatLong(c.text, [&](const std::string& w) { warnings.push_back(w); });
        EXPECT_EQ(ll.Latitude, 0) << c.text;
        EXPECT_EQ(ll.Longitude, 0) << c.text;
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_EQ(warnings[0].rfind(c.warningStart, 0), 0u) << warnings[0];
    }
    // Without a sink the invalid text is still read as the origin.
    EXPECT_EQ(M::LocatorToLatLong("ZZ99ZZ").Latitude, 0);
}

TEST(MeridanLocator, RoundTripThroughSquareCentres) {
    // The centre of every sub-square must map back to the same locator: catches an
    // off-by-one in either direction of the conversion.
    for (const char* locator : {"AA00AA", "DM42OH", "IO91WM", "JJ00AA", "RR99XX", "QF56OD", "FN31PR"}) {
        EXPECT_EQ(M::LatLongToLocator(M::LocatorToLatLong(locator)), locator);
    }
}

TEST(MeridanSphere, DistanceOnThe6367KmSphere) {
    EXPECT_NEAR(M::Distance(at(0, 0), at(0, 1)), 111.125, 0.0005);
    EXPECT_NEAR(M::Distance(at(0, 0), at(0, 180)), 6367 * 3.14159265358979, 1e-6);     // x < 0 branch
    EXPECT_NEAR(M::Distance(at(0, 0), at(0, 90)), 6367 * 3.14159265358979 / 2, 1e-6);  // x = 0
    const double self = M::Distance(at(32.3, -110.8), at(32.3, -110.8));
    EXPECT_TRUE(self == 0 || std::isnan(self)) << self;
    // The locator form measures between the squares' centres.
    EXPECT_DOUBLE_EQ(M::Distance("JJ00AA", "JJ00AA"),
                     M::Distance(M::LocatorToLatLong("JJ00AA"), M::LocatorToLatLong("JJ00AA")));
    // Independent check with the haversine form of the same sphere.
    const auto haversine = [](double lat1, double lon1, double lat2, double lon2) {
        const double r = 3.14159265358979323846 / 180;
        const double h = std::pow(std::sin((lat2 - lat1) * r / 2), 2) +
                         std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
        return 2 * 6367 * std::asin(std::sqrt(h));
    };
    EXPECT_NEAR(M::Distance(at(51.5, -0.1), at(-33.87, 151.21)), haversine(51.5, -0.1, -33.87, 151.21), 1e-6);
    const M::LatLon london = M::LocatorToLatLong("IO91WM"), hartford = M::LocatorToLatLong("FN31PR");
    EXPECT_NEAR(M::Distance("IO91WM", "FN31PR"),
                haversine(london.Latitude, london.Longitude, hartford.Latitude, hartford.Longitude), 1e-6);
}

TEST(MeridanSphere, AzimuthQuadrants) {
    struct Case {
        double lat, lon, bearing;
    };
    const Case cases[] = {{10, 0, 0}, {0, 10, 90}, {-10, 0, 180}, {0, -10, 270}, {10, 10, 44.56}, {-10, -10, 224.56}};
    for (const Case& c : cases)
        EXPECT_NEAR(M::Azimuth(at(0, 0), at(c.lat, c.lon)), c.bearing, 0.01) << c.lat << ", " << c.lon;
    EXPECT_NEAR(M::Azimuth("IO91WM", "FN31PR"), 288.5, 1.0);
}

TEST(MeridanDms, TextsBothWays) {
    EXPECT_EQ(M::RealtoDMS(-110.8), "110:47:59.99");
    EXPECT_EQ(M::RealtoDMS(0.5), "000:30:00.00");
    EXPECT_EQ(M::RealtoDMS(32.3), "032:17:59.99");
    EXPECT_EQ(M::RealtoDMS(179.25), "179:15:00.00");

    EXPECT_DOUBLE_EQ(M::DMStoReal("N32", "18", "45"), 32.3125);
    EXPECT_DOUBLE_EQ(M::DMStoReal("W110", "30", "0"), -110.5);
    EXPECT_DOUBLE_EQ(M::DMStoReal("S1", "0", "36"), -1.01);
    EXPECT_DOUBLE_EQ(M::DMStoReal("s1", "0", "36"), 1.01);  // only upper-case letters turn the sign
    EXPECT_THROW(M::DMStoReal("N32", "18", "4x"), std::invalid_argument);
    EXPECT_THROW(M::DMStoReal("N3.2", "18", "45"), std::invalid_argument);

    FormatSettings comma;
    comma.decimalSeparator = ',';
    const FormatSettings previous = formatSettings();
    setFormatSettings(comma);
    EXPECT_DOUBLE_EQ(M::DMStoReal("E0", "0", "1,8"), 0.0005);
    setFormatSettings(previous);
}

TEST(MeridanNum, PartsTowardZero) {
    EXPECT_EQ(M::Num(3.75).ip, 3);
    EXPECT_DOUBLE_EQ(M::Num(3.75).fp, 0.75);
    EXPECT_EQ(M::Num(-3.75).ip, -3);
    EXPECT_DOUBLE_EQ(M::Num(-3.75).fp, -0.75);
    EXPECT_EQ(M::Num(1e12).ip, 2147483647);
    EXPECT_EQ(M::Num(NAN).ip, 0);
}

TEST(MeridanAngles, DegreesAndRadians) {
    EXPECT_DOUBLE_EQ(M::DegToRad(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(M::RadToDeg(3.141592653589793), 180);
}

// --- Sun times ---

struct SunTimes {
    std::optional<DateTime> rise, noon, set;
};

SunTimes sunTimes(double lat, double lon, int year, int month, int day) {
    SunTimes t;
    M::CalculateSolarTimes(lat, lon, encodeDateTime({year, month, day, 0, 0, 1}), t.rise, t.noon, t.set);
    return t;
}

DateTime utc(int year, int month, int day, int hour, int minute) {
    return encodeDateTime({year, month, day, hour, minute});
}

constexpr double kTwoMinutes = 2.0 / 1440;

TEST(MeridanSun, MatchesPublishedTimes) {
    // Published times (rounded to the minute) converted to UTC; the formulas agree to a
    // minute or two.
    struct Case {
        const char* place;
        double lat, lon;
        int y, m, d;
        DateTime rise, noon, set;
    };
    const Case cases[] = {
        // London, summer solstice: 04:43, 13:02, 21:21 BST.
        {"London", 51.5074, -0.1278, 2024, 6, 21, utc(2024, 6, 21, 3, 43), utc(2024, 6, 21, 12, 2),
         utc(2024, 6, 21, 20, 21)},
        // New York, winter solstice: 07:16, 11:54, 16:32 EST.
        {"New York", 40.7128, -74.006, 2024, 12, 21, utc(2024, 12, 21, 12, 16), utc(2024, 12, 21, 16, 54),
         utc(2024, 12, 21, 21, 32)},
        // Sydney, 21 December: 05:41, 12:53, 20:05 AEDT; sunrise falls on the previous UTC day.
        {"Sydney", -33.8688, 151.2093, 2024, 12, 21, utc(2024, 12, 20, 18, 41), utc(2024, 12, 21, 1, 53),
         utc(2024, 12, 21, 9, 5)},
    };
    for (const Case& c : cases) {
        const SunTimes t = sunTimes(c.lat, c.lon, c.y, c.m, c.d);
        ASSERT_TRUE(t.rise && t.noon && t.set) << c.place;
        EXPECT_NEAR(*t.rise, c.rise, kTwoMinutes) << c.place;
        EXPECT_NEAR(*t.noon, c.noon, kTwoMinutes) << c.place;
        EXPECT_NEAR(*t.set, c.set, kTwoMinutes) << c.place;
        for (const DateTime v : {*t.rise, *t.noon, *t.set}) EXPECT_EQ(decodeDateTime(v).second, 0) << c.place;
    }
}

TEST(MeridanSun, PolarDayAndNightHaveNoSunriseOrSunset) {
    for (const int month : {6, 12}) {
        const SunTimes t = sunTimes(69.6496, 18.956, 2024, month, 21);  // Tromso
        EXPECT_FALSE(t.rise) << month;
        EXPECT_FALSE(t.set) << month;
        ASSERT_TRUE(t.noon) << month;
        EXPECT_NEAR(*t.noon, utc(2024, month, 21, 10, 43), 3 * kTwoMinutes);
    }
}

TEST(MeridanSun, LatitudesNearThePolesAreClamped) {
    for (int day = 1; day <= 365; day += 4) {
        const DateTime date = encodeDateTime({2024, 1, 1}) + day - 1;
        SunTimes clamped, limit;
        for (const double pole : {1.0, -1.0}) {
            M::CalculateSolarTimes(89.9 * pole, 10, date, clamped.rise, clamped.noon, clamped.set);
            M::CalculateSolarTimes(89.8 * pole, 10, date, limit.rise, limit.noon, limit.set);
            EXPECT_EQ(clamped.rise, limit.rise) << day;
            EXPECT_EQ(clamped.set, limit.set) << day;
            M::CalculateSolarTimes(90 * pole, 10, date, clamped.rise, clamped.noon, clamped.set);
            EXPECT_EQ(clamped.rise, limit.rise) << day;
        }
    }
    // At 89.8 the sun rises only on a day of March.
    const SunTimes march = sunTimes(89.9, 10, 2024, 3, 18);
    EXPECT_TRUE(march.rise.has_value());
}

TEST(MeridanSun, InputsThatGiveNoTime) {
    const SunTimes nan = sunTimes(NAN, NAN, 2024, 6, 21);
    EXPECT_FALSE(nan.rise || nan.noon || nan.set);
    const SunTimes far = sunTimes(10, 1e300, 2024, 6, 21);
    EXPECT_FALSE(far.rise || far.noon || far.set);
}

// --- The home position's stored texts: every double reads back bit for bit under either
// decimal separator, and texts written by earlier versions read where they can.

class StoredCoordinate : public ::testing::Test {
protected:
    void TearDown() override { setFormatSettings(previous_); }
    void useSeparator(char separator) {
        FormatSettings settings = previous_;
        settings.decimalSeparator = separator;
        settings.thousandSeparator = separator == ',' ? '.' : ',';
        setFormatSettings(settings);
    }
    const FormatSettings previous_ = formatSettings();
};

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(StoredCoordinate, EveryDoubleReadsBackExactlyInEitherLocale) {
    std::vector<double> values{
        48.5, 32.4791666666667, -111.04166666666667, 0.1, DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, 1e-5, 1e21, 0.0, -0.0, 90,
        -180};
    std::mt19937_64 random(20261215);
    while (values.size() < 20000) {
        const uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const char separator : {'.', ','}) {
        useSeparator(separator);
        for (const double value : values) {
            const std::string text = storedCoordinate(value);
            const auto back = readStoredCoordinate(text);
            ASSERT_TRUE(back && sameBits(*back, value)) << text << " under '" << separator << "'";
            const auto edited = readStoredCoordinate(regionalCoordinateText(text));
            ASSERT_TRUE(edited && sameBits(*edited, value)) << regionalCoordinateText(text);
        }
    }
}

TEST_F(StoredCoordinate, TextsAreShortAndWrittenWithAPoint) {
    useSeparator(',');
    const std::pair<double, const char*> cases[] = {
        {48.5, "48.5"},
        {-111.04166666666667, "-111.04166666666667"},
        {DBL_MAX, "1.7976931348623157E308"},
        {1e-5, "1E-5"},
        {0.0, "0"},
        {NAN, "NAN"},
        {-INFINITY, "-INF"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(storedCoordinate(value), text);
    EXPECT_EQ(regionalCoordinateText("48.5"), "48,5");
}

// What earlier versions wrote: 15 significant digits (which can round past the largest
// double) with the separator of the locale of the day.
TEST_F(StoredCoordinate, OlderTextsReadWhereTheyCan) {
    const struct {
        char separator;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {'.', "1.79769313486232E308", std::nullopt},
        {'.', "48,5", std::nullopt},
        {',', "48,5", 48.5},
        {',', "48.5", 48.5},
        {'.', " -32.25 ", -32.25},
        {'.', "+7", 7.0},
        {'.', "north", std::nullopt},
        {'.', "", std::nullopt},
    };
    for (const auto& c : cases) {
        useSeparator(c.separator);
        EXPECT_EQ(readStoredCoordinate(c.text), c.value) << '"' << c.text << "\" under '" << c.separator << "'";
    }
    EXPECT_TRUE(std::isnan(readStoredCoordinate("NAN").value_or(0)));
}

}  // namespace
}  // namespace tx
