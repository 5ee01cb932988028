// The Countries frame against a small countries database made here: the home position and
// its persistence, the country / region / city chain with its special cases, the report,
// and the map requests (routed to a loopback server, never to the map service).
#include "calculators/location/country_frame.h"
#include "calculators/catalogue.h"
#include "calculators/kit/unit_state.h"
#include "core/numbers/format_settings.h"
#include "data/data_module.h"
#include "data/fixture_db.h"
#include "gui/drive_helpers.h"
#include "shell/services/active_config.h"
#include "shell/services/app_state.h"
#include "shell/services/clock.h"
#include "shell/services/guard.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/window/main_window.h"
#include "widgets/static_map_view.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace tx {
namespace {

using test::controlText;
using test::drive;
using test::messageTexts;

// Column values follow the countries database; the special cases are deliberate:
// "Arizona" is also a region name of another country in fips_104 (the US reads iso3166_2),
// Utah and New Zealand's region have no cities under their codes, and Monaco and
// Cote d'Ivoire have no regions at all.
constexpr char kCountriesSql[] = R"sql(
CREATE TABLE iso3166 (name TEXT, region TEXT);
CREATE TABLE iso3166_2 (name TEXT, region TEXT, country TEXT);
CREATE TABLE fips_104 (name TEXT, region TEXT, country TEXT);
CREATE TABLE locations (country TEXT, region TEXT, accentcity TEXT, latitude REAL, longitude REAL);
INSERT INTO iso3166 VALUES ('Canada','CA'), ('Cote d''Ivoire','CI'), ('Monaco','MC'),
  ('New Zealand','NZ'), ('United States','US');
INSERT INTO iso3166_2 VALUES ('Arizona','AZ','US'), ('Texas','TX','US'), ('Utah','UT','US');
INSERT INTO fips_104 VALUES ('Arizona','99','XX'), ('Ontario','08','CA'), ('Auckland','E7','NZ');
INSERT INTO locations VALUES
  ('us','AZ','Tucson',32.25,-110.75), ('us','AZ','Phoenix',33.45,-112.0667), ('us','TX','Austin',30.2667,-97.7428),
  ('ca','08','Toronto',43.6667,-79.4167),
  ('nz','85','Auckland',-36.8667,174.7667), ('nz','85','Manukau',-37.0,174.8833),
  ('mc','00','Monaco',43.7333,7.4167), ('ci','82','Abidjan',5.341111,-4.028056);
)sql";

// Fixture for the frame tests. The open database, the settings, the country names, the unit states
// and the active config are process-wide, so SetUp brings each to a known start and TearDown
// closes the database and clears the config file and active config again.
class CountryFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion here makes googletest skip the test body, while TearDown still runs.
        ASSERT_TRUE(dir_.isValid());
        // The file has to be complete before the shared data module opens it by the same path.
        test::makeDatabase(dir_.filePath("countries.db").toStdString(), kCountriesSql);
        DataModule1().countriesDatabase.open(dir_.filePath("countries.db").toStdString());
        setUpSharedState();
        ASSERT_TRUE(app().settings);
        // Settings written by an earlier test must not reach this one: several tests expect an
        // empty or a particular stored Latitude.
        QFile::remove(app().paths.configFile);
        // The country combo must show exactly this list, and the names are spelled as in iso3166
        // of kCountriesSql. The doubled apostrophe there is SQL quoting for the single one here.
        app().countryNames = {"Canada", "Cote d'Ivoire", "Monaco", "New Zealand", "United States"};
        // Unit state outlives a frame, so without the reset a home, city or map type chosen in one
        // test would carry over into the next.
        resetUnitStates();
        setActiveConfig(Config{});
    }
    void TearDown() override {
        // TearDown runs before dir_ is destroyed, so the database file is closed by the time its
        // directory is deleted; Windows refuses to delete a file that is still open.
        DataModule1().countriesDatabase.close();
        QFile::remove(app().paths.configFile);
        setActiveConfig(Config{});
    }

    // Deletes the directory and the database in it when the fixture object goes, which is after
    // each single test.
    QTemporaryDir dir_;
};

// Finds the row of an entry in a combo from the dumped frame, so that tests don't depend on the
// order of the list. Gives -1 when the text is absent.
int indexOf(const QJsonObject& result, const QString& combo, const QString& text) {
    return test::control(result, combo)["items"].toArray().toVariantList().indexOf(text);
}

// Reads all entries of a combo in their displayed order, so comparisons with it check the order as
// well as the content.
QStringList items(const QJsonObject& result, const QString& combo) {
    QStringList list;
    for (const auto& v : test::control(result, combo)["items"].toArray()) list << v.toString();
    return list;
}

// --- Home position ---

TEST_F(CountryFrameTest, FreshFrameShowsNoHomeAndAsksForANumber) {
    const QJsonObject r = drive("Countries", {QJsonObject{{"click", "tnln_compute"}}});
    EXPECT_EQ(controlText(r, "txtSun_Latitude"), "");
    EXPECT_EQ(controlText(r, "txtSun_Longitude"), "");
    for (const char* label :
         {"lblSunrise", "lblSolarNoon", "lblSunSet", "lblSunRiseLocal", "lblSolarNoonLocal", "lblSunSetLocal"})
        EXPECT_EQ(controlText(r, label), "000") << label;
    // Both fields are empty, yet only the latitude is reported: the check stops at the first bad
    // field and puts the focus there.
    EXPECT_EQ(messageTexts(r), QStringList{"Latitude is not a numerical value, please try again"});
    EXPECT_EQ(test::focusName(r), "txtSun_Latitude");
    EXPECT_EQ(items(r, "cboMiscCountry"), app().countryNames);
    EXPECT_EQ(controlText(r, "cboMiscCountry"), "");

    // A good latitude lets the check get as far as the longitude, where "1 2" must be refused
    // because of the inner space rather than read as 1 or 12.
    const QJsonObject lon =
        drive("Countries", {QJsonObject{{"set", QJsonObject{{"txtSun_Latitude", "12"}, {"txtSun_Longitude", "1 2"}}}},
                            QJsonObject{{"click", "tnln_compute"}}});
    EXPECT_EQ(messageTexts(lon), QStringList{"Longitude is not a numerical value, please try again"});
    EXPECT_EQ(test::focusName(lon), "txtSun_Longitude");
    EXPECT_EQ(controlText(lon, "lblSunrise"), "000");
    // The latitude 12 was valid, but a refused calculation must store neither half of the
    // position.
    EXPECT_EQ(app().settings->GetSetting("Latitude", ""), "");
}

TEST_F(CountryFrameTest, LocatorFillsTheHomePositionWhichSurvivesANewFrame) {
    const QJsonObject r = drive("Countries", {QJsonObject{{"type", QJsonObject{{"txtGrid", "DM42"}}}},
                                              QJsonObject{{"click", "tnln_compute"}}, QJsonObject{{"new", true}}});
    EXPECT_TRUE(messageTexts(r).isEmpty()) << messageTexts(r).join('|').toStdString();
    // The four-character locator is completed with LL and stands for the middle of that subsquare.
    // Latitude: M gives 30, 2 adds 2, L adds 11 x 2.5 minutes, and half a subsquare adds 1.25
    // minutes: 32 + 28.75/60 = 32.47917. Longitude: D gives -120, 4 adds 8, L adds 11 x 5 minutes
    // plus 2.5: -112 + 57.5/60 = -111.04167.
    EXPECT_EQ(app().settings->GetSetting("Latitude", ""), "32.4791666666667");
    EXPECT_EQ(app().settings->GetSetting("Longitude", ""), "-111.041666666667");
    // The new frame reads the stored home back and shows its sun times.
    EXPECT_EQ(controlText(r, "txtSun_Latitude"), "32.4791666666667");
    EXPECT_EQ(controlText(r, "txtSun_Longitude"), "-111.041666666667");
    // Only the coordinates are kept; the locator they came from is not shown again.
    EXPECT_EQ(controlText(r, "txtGrid"), "");
    // The times depend on the day and the local zone of the machine, so only their form is
    // checked: date, hour and minute, then UTC or LCL.
    const QRegularExpression utc(R"(^\d\d/\d\d/\d{4} \d\d:\d\d UTC$)"), local(R"(^\d\d/\d\d/\d{4} \d\d:\d\d LCL$)");
    for (const char* label : {"lblSunrise", "lblSolarNoon", "lblSunSet"})
        EXPECT_TRUE(utc.match(controlText(r, label)).hasMatch()) << controlText(r, label).toStdString();
    for (const char* label : {"lblSunRiseLocal", "lblSolarNoonLocal", "lblSunSetLocal"})
        EXPECT_TRUE(local.match(controlText(r, label)).hasMatch()) << controlText(r, label).toStdString();
}

TEST_F(CountryFrameTest, InvalidLocatorWarnsAndUsesTheOrigin) {
    // Locator field letters end at R, so zz is out of range. The typed latitude 45 is there to
    // show that a filled locator takes precedence, even one that turns out invalid.
    const QJsonObject r =
        drive("Countries", {QJsonObject{{"set", QJsonObject{{"txtGrid", "zz99"}, {"txtSun_Latitude", "45"}}}},
                            QJsonObject{{"click", "tnln_compute"}}});
    const QJsonArray messages = r["messages"].toArray();
    // Fatal, because the next lines index the first message.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()["kind"].toString(), "warning");
    // The message quotes the locator as it was evaluated: in capitals and completed with LL to six
    // characters.
    EXPECT_TRUE(messages[0].toObject()["text"].toString().startsWith("ZZ99LL"));
    EXPECT_EQ(controlText(r, "txtSun_Latitude"), "0");
    EXPECT_EQ(controlText(r, "txtSun_Longitude"), "0");
    // The origin is not just displayed: it is stored as the home like a valid position.
    EXPECT_EQ(app().settings->GetSetting("Latitude", ""), "0");
}

TEST_F(CountryFrameTest, PolarHomeShowsNoneForTheMissingTimes) {
    // At 89.8 N the sun never crosses the horizon on most days; solar noon always exists.
    const QJsonObject r =
        drive("Countries", {QJsonObject{{"set", QJsonObject{{"txtSun_Latitude", "89.9"}, {"txtSun_Longitude", "0"}}}},
                            QJsonObject{{"click", "tnln_compute"}}});
    // Whether a sunrise exists this far north depends on the date, so the expectation is
    // calculated for the present day instead of being fixed. An empty optional time must
    // correspond to "none" on the label.
    const SolarTimes expected = solarTimesOn(89.9, 0, utcNow());
    EXPECT_EQ(controlText(r, "lblSunrise") == "none", !expected.sunrise);
    EXPECT_EQ(controlText(r, "lblSunSetLocal") == "none", !expected.sunset);
    EXPECT_TRUE(controlText(r, "lblSolarNoon").endsWith(" UTC"));
    // NAN is accepted as a number: every time is then missing, and nothing fails.
    const QJsonObject nan =
        drive("Countries", {QJsonObject{{"set", QJsonObject{{"txtSun_Latitude", "NAN"}, {"txtSun_Longitude", "0"}}}},
                            QJsonObject{{"click", "tnln_compute"}}});
    EXPECT_TRUE(messageTexts(nan).isEmpty());
    EXPECT_EQ(controlText(nan, "lblSunrise"), "none");
}

// What earlier versions could store and then not read: 15 digits rounded past the largest
// double, a decimal comma read under a decimal-point locale, a hand edit. The calculator
// opens without a home and says so once a run.
TEST_F(CountryFrameTest, StoredPositionThatDoesNotReadOpensWithoutAHome) {
    for (const char* stored : {"1.79769313486232E308", "48,5", "north"}) {
        // Makes each stored value start like a new run; otherwise the notice given for the first
        // value would keep the later ones silent.
        resetUnitStates();
        // The latitude is readable on purpose: one bad half must discard the whole home, so the
        // latitude field is expected empty below.
        app().settings->SaveSetting("Latitude", "12");
        app().settings->SaveSetting("Longitude", stored);
        // Declared before the window so that it already catches messages raised while the window
        // opens the calculator, and is still there when the window is destroyed.
        ScopedScriptedDialogs scripted;
        TMainForm window(Config{}, calculatorCatalogue());
        window.selectCalculator("Countries");
        // Leaving the calculator and coming back gives it a second chance to complain; the count
        // of one below proves that it does not.
        window.selectCalculator("L Network");
        window.selectCalculator("Countries");
        ASSERT_EQ(scripted->messages().size(), 1u) << stored;
        EXPECT_EQ(scripted->messages()[0].kind, "message");
        // The notice has to quote the stored text, so the user can see which value was not
        // understood.
        EXPECT_TRUE(scripted->messages()[0].text.contains(stored)) << scripted->messages()[0].text.toStdString();
        const auto* frame = window.findChild<TUserCountry*>();
        ASSERT_NE(frame, nullptr) << stored;
        EXPECT_EQ(frame->findChild<QLineEdit*>("txtSun_Latitude")->text(), "");
        EXPECT_EQ(frame->findChild<QLabel*>("lblSunrise")->text(), "000");
    }
}

// Whatever Calculate accepts is stored so that the next frame reads it back, under either
// decimal separator.
TEST_F(CountryFrameTest, StoredHomeReadsBackInTheNextFrame) {
    // The latitude is the largest finite double, the hardest value to write and read back. The
    // "new" step builds a second frame while the decimal comma is still in force.
    const QJsonObject comma = drive(
        "Countries",
        {QJsonObject{{"set", QJsonObject{{"txtSun_Latitude", "1,7976931348623157E308"}, {"txtSun_Longitude", "48,5"}}}},
         QJsonObject{{"click", "tnln_compute"}}, QJsonObject{{"new", true}}},
        "de_DE");
    EXPECT_TRUE(messageTexts(comma).isEmpty()) << messageTexts(comma).join('|').toStdString();
    // The stored form has a decimal point whatever the locale. It also keeps 17 digits here:
    // rounded to 15, the value would end in 6232 and lie beyond the largest double, so it could
    // not be read back.
    EXPECT_EQ(app().settings->GetSetting("Latitude", ""), "1.7976931348623157E308");
    EXPECT_EQ(app().settings->GetSetting("Longitude", ""), "48.5");
    EXPECT_EQ(controlText(comma, "txtSun_Longitude"), "48,5");

    // No steps and no locale given: the frame just opens and reads the home stored under de_DE,
    // now showing it with a decimal point.
    const QJsonObject point = drive("Countries", {});
    EXPECT_TRUE(messageTexts(point).isEmpty()) << messageTexts(point).join('|').toStdString();
    EXPECT_EQ(controlText(point, "txtSun_Latitude"), "1.7976931348623157E308");
    EXPECT_EQ(controlText(point, "txtSun_Longitude"), "48.5");
}

TEST_F(CountryFrameTest, SunTimesAreThoseOfTheClocksDay) {
    // Swaps the process-wide clock and puts the old one back in its destructor, so later tests get
    // the real time again however this test ends.
    struct FixedClock {
        // Half an hour before midnight UTC, at a place where sunrise, noon and sunset fall near
        // 06:00, 12:00 and 18:00 UTC. All three are already past, so a search for the next event
        // would show 06/22 instead of 06/21.
        UtcClock previous = installUtcClock([] { return encodeDateTime({2024, 6, 21, 23, 30, 0, 0}); });
        ~FixedClock() { installUtcClock(previous); }
    } clock;
    const QJsonObject r =
        drive("Countries", {QJsonObject{{"set", QJsonObject{{"txtSun_Latitude", "0"}, {"txtSun_Longitude", "0"}}}},
                            QJsonObject{{"click", "tnln_compute"}}});
    for (const char* label : {"lblSunrise", "lblSolarNoon", "lblSunSet"})
        EXPECT_TRUE(controlText(r, label).startsWith("06/21/2024 ")) << controlText(r, label).toStdString();
}

// --- Country, region, city ---

TEST_F(CountryFrameTest, UnitedStatesRegionsComeFromIso3166_2) {
    // A run without steps, used only to learn the row of the country; the selection steps take row
    // numbers, not names.
    const QJsonObject countries = drive("Countries", {});
    const int us = indexOf(countries, "cboMiscCountry", "United States");
    QJsonObject r = drive("Countries", {QJsonObject{{"select", QJsonObject{{"cboMiscCountry", us}}}}});
    EXPECT_EQ(items(r, "cboMiscState"), (QStringList{"Arizona", "Texas", "Utah"}));
    EXPECT_TRUE(test::control(r, "cboMiscState")["enabled"].toBool());
    // With regions to choose from, the cities wait until one is chosen.
    EXPECT_TRUE(items(r, "cboMiscCity").isEmpty());

    r = drive("Countries", {QJsonObject{{"select", QJsonObject{{"cboMiscCountry", us}}}},
                            QJsonObject{{"select", QJsonObject{{"cboMiscState", 0}}}}});
    // The order is that of the rows in locations, not alphabetical. The country code is in lower
    // case there and in capitals in iso3166, so the cities are found only if the lookup allows for
    // that.
    EXPECT_EQ(items(r, "cboMiscCity"), (QStringList{"Tucson", "Phoenix"}));
    // Filling the list must not preselect a city.
    EXPECT_EQ(controlText(r, "cboMiscCity"), "");
}

TEST_F(CountryFrameTest, CountryWithoutRegionsListsAllItsCities) {
    // Also a name with an apostrophe, which must reach the database intact.
    const QJsonObject countries = drive("Countries", {});
    for (const QString& country : {QString("Monaco"), QString("Cote d'Ivoire")}) {
        // There is no region step: the city list must already be filled by choosing the country
        // alone.
        const QJsonObject r = drive(
            "Countries",
            {QJsonObject{{"select", QJsonObject{{"cboMiscCountry", indexOf(countries, "cboMiscCountry", country)}}}},
             QJsonObject{{"select", QJsonObject{{"cboMiscCity", 0}}}}});
        EXPECT_TRUE(messageTexts(r).isEmpty()) << messageTexts(r).join('|').toStdString();
        EXPECT_FALSE(test::control(r, "cboMiscState")["enabled"].toBool()) << country.toStdString();
        EXPECT_TRUE(items(r, "cboMiscState").isEmpty());
        // Fatal, because first() needs an entry in the list.
        ASSERT_EQ(items(r, "cboMiscCity").size(), 1) << country.toStdString();
        const QString city = items(r, "cboMiscCity").first();
        // The heading is city, comma, region, two spaces, country. With no region the comma is
        // followed directly by the spaces, as in "Monaco,  Monaco".
        EXPECT_TRUE(controlText(r, "Memo1").startsWith(city + ",  " + country + "\n\n"))
            << controlText(r, "Memo1").toStdString();
    }
    // Choosing a country with regions again enables the region list.
    const QJsonObject again = drive(
        "Countries",
        {QJsonObject{{"select", QJsonObject{{"cboMiscCountry", indexOf(countries, "cboMiscCountry", "Monaco")}}}},
         QJsonObject{{"select", QJsonObject{{"cboMiscCountry", indexOf(countries, "cboMiscCountry", "Canada")}}}}});
    // Monaco disabled the region list and filled the city list; moving to Canada has to undo both,
    // so no Monaco city may remain.
    EXPECT_TRUE(test::control(again, "cboMiscState")["enabled"].toBool());
    EXPECT_EQ(items(again, "cboMiscState"), QStringList{"Ontario"});
    EXPECT_TRUE(items(again, "cboMiscCity").isEmpty());
}

TEST_F(CountryFrameTest, NewZealandCitiesAreFoundByNameAlone) {
    // The region's code (E7) matches no city, so the whole country is listed, and the city
    // is looked up without the region.
    const QJsonObject countries = drive("Countries", {});
    // Row 1 is Manukau. Taking the second city shows that the lookup goes by the chosen name and
    // does not settle for the first row of the country.
    const QJsonObject r = drive(
        "Countries",
        {QJsonObject{{"select", QJsonObject{{"cboMiscCountry", indexOf(countries, "cboMiscCountry", "New Zealand")}}}},
         QJsonObject{{"select", QJsonObject{{"cboMiscState", 0}}}},
         QJsonObject{{"select", QJsonObject{{"cboMiscCity", 1}}}}});
    EXPECT_EQ(items(r, "cboMiscCity"), (QStringList{"Auckland", "Manukau"}));
    // The heading still names the chosen region, Auckland, although the region played no part in
    // finding the city.
    EXPECT_TRUE(
        controlText(r, "Memo1").startsWith("Manukau,Auckland  New Zealand\n\n Latitude: -37.000000  S037:00:00.00\n"))
        << controlText(r, "Memo1").toStdString();
}

// Home and city are the same point, which pins down the degenerate case of the bearing and
// distance formulas: all of them must come out as 0.
TEST_F(CountryFrameTest, ReportForAHomeAtTheCity) {
    const QJsonObject countries = drive("Countries", {});
    const QJsonObject r =
        drive("Countries",
              {QJsonObject{{"set", QJsonObject{{"txtSun_Latitude", "32.25"}, {"txtSun_Longitude", "-110.75"}}}},
               QJsonObject{{"click", "tnln_compute"}},
               QJsonObject{
                   {"select", QJsonObject{{"cboMiscCountry", indexOf(countries, "cboMiscCountry", "United States")}}}},
               QJsonObject{{"select", QJsonObject{{"cboMiscState", 0}}}},
               QJsonObject{{"select", QJsonObject{{"cboMiscCity", 0}}}}});
    const QStringList lines = controlText(r, "Memo1").split('\n');
    // Fatal, because the checks below index the lines up to 10.
    ASSERT_EQ(lines.size(), 11) << controlText(r, "Memo1").toStdString();
    EXPECT_EQ(lines[0], "Tucson,Arizona  United States");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " Latitude: 32.250000  N032:15:00.00");
    // The sign becomes a hemisphere letter and the fraction turns into minutes: 0.75 x 60 = 45,
    // hence W110:45:00.00.
    EXPECT_EQ(lines[3], "Longitude: -110.750000  W110:45:00.00");
    EXPECT_EQ(lines[4], "");
    const QRegularExpression time(R"(^\d\d/\d\d/\d{4} \d\d:\d\d UTC$)");
    // The three labels are padded to 12 characters so that the times line up; mid(12) is therefore
    // the bare time in each of these lines.
    EXPECT_TRUE(lines[5].startsWith("   Sunrise: ") && time.match(lines[5].mid(12)).hasMatch())
        << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith("Solar Noon: ") && time.match(lines[6].mid(12)).hasMatch())
        << lines[6].toStdString();
    EXPECT_TRUE(lines[7].startsWith("    Sunset: ") && time.match(lines[7].mid(12)).hasMatch())
        << lines[7].toStdString();
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "Bearing to: 0    Bearing from: 0");
    // The locator follows from the city. Longitude: 180 - 110.75 = 69.25, giving D (3 x 20), 4 (4
    // x 2) and P (1.25 x 12 = 15). Latitude: 90 + 32.25 = 122.25, giving M (12 x 10), 2 and G
    // (0.25 x 24 = 6).
    EXPECT_EQ(lines[10], "Distance: 0 sm     Locator: DM42PG");
    // The build has no map key: no request, a plain notice in the map area.
    EXPECT_EQ(controlText(r, "WebBrowser1"), "No map: this build has no key for the map service");
}

TEST_F(CountryFrameTest, ReportBetweenTwoPlacesAndTheCityThatIsNotFound) {
    const QJsonObject countries = drive("Countries", {});
    const int us = indexOf(countries, "cboMiscCountry", "United States");
    // Home at the origin (unit state reset); Austin 30.2667 N 97.7428 W, decimal comma.
    const QJsonObject r = drive("Countries",
                                {QJsonObject{{"select", QJsonObject{{"cboMiscCountry", us}}}},
                                 QJsonObject{{"select", QJsonObject{{"cboMiscState", 1}}}},
                                 QJsonObject{{"select", QJsonObject{{"cboMiscCity", 0}}}}},
                                "de_DE");
    const QStringList lines = controlText(r, "Memo1").split('\n');
    ASSERT_EQ(lines.size(), 11);
    // The decimal degrees follow the locale, but the seconds keep their point. 0.2667 x 60 =
    // 16.002 minutes, and 0.002 x 60 = 0.12 seconds.
    EXPECT_EQ(lines[2], " Latitude: 30,266700  N030:16:00.12");
    // By hand: cos d = cos 97.7428 cos 30.2667 = -0.1163, d = 96.68 deg = 10743 km = 6675 mi;
    // outward tan = 0.8558 / 0.5040 from the north, westward: 300; back tan = 0.8558 / 0.0586: 86.
    EXPECT_EQ(lines[9], "Bearing to: 300    Bearing from: 86");
    EXPECT_EQ(lines[10], "Distance: 6675 sm     Locator: EM10DG");

    // Utah has no cities under its code, so the whole country is listed; a city chosen
    // there is then not found with Utah's code, and the report stays as it was.
    const QJsonObject notFound = drive("Countries",
                                       {QJsonObject{{"select", QJsonObject{{"cboMiscCountry", us}}}},
                                        QJsonObject{{"select", QJsonObject{{"cboMiscState", 1}}}},
                                        QJsonObject{{"select", QJsonObject{{"cboMiscCity", 0}}}},
                                        QJsonObject{{"select", QJsonObject{{"cboMiscState", 2}}}},
                                        QJsonObject{{"select", QJsonObject{{"cboMiscCity", 0}}}}},
                                       "de_DE");
    // Row 0 of this list is Tucson, whose code is AZ, so it cannot be found under UT.
    EXPECT_EQ(items(notFound, "cboMiscCity"), (QStringList{"Tucson", "Phoenix", "Austin"}));
    // Austin is chosen first in the same run, so that there is a report which the failed lookup
    // could have changed or cleared.
    EXPECT_EQ(controlText(notFound, "Memo1"), controlText(r, "Memo1"));
    EXPECT_TRUE(messageTexts(notFound).isEmpty());
}

// --- The map ---

// Answers every connection with one HTTP response.
class LoopbackHttp : public QTcpServer {
public:
    // Starts listening at once, so url() is usable as soon as the object exists. The status is the
    // text after the protocol version, such as "403 Forbidden".
    LoopbackHttp(QByteArray status, QByteArray body) : status_(std::move(status)), body_(std::move(body)) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The blank line ends the request headers. What was asked for is not examined,
                    // so the answer is the same for any address.
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    // The type says image/png whatever the body holds, so a client can only detect
                    // a wrong body by trying to decode it.
                    socket->write("HTTP/1.1 " + status_ + "\r\nContent-Type: image/png\r\nContent-Length: " +
                                  QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
                    // Closes only after the pending bytes have been written, so the answer is not
                    // cut short.
                    socket->disconnectFromHost();
                });
            }
        });
        // Without a port the system picks a free one, which url() then reads from serverPort().
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/map.png").arg(serverPort())); }

private:
    QByteArray status_, body_;
};

// Records every address asked for and fetches it from the loopback server instead.
class RoutingNetwork : public QNetworkAccessManager {
public:
    explicit RoutingNetwork(QUrl target) : target_(std::move(target)) {}
    // The original addresses in the order of the requests, before they are rerouted.
    QList<QUrl> requested;

protected:
    // Requests made through the manager pass through this virtual function, so the map view needs
    // no special code for the tests. The copied request keeps its headers and attributes; only the
    // address changes.
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        requested << request.url();
        QNetworkRequest routed(request);
        routed.setUrl(target_);
        return QNetworkAccessManager::createRequest(op, routed, data);
    }

private:
    QUrl target_;
};

// Makes a small but real PNG in memory, since the map view has to decode the answer successfully.
QByteArray pngPicture() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into bytes, and saving to it works only once it is open for writing.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Adds a map key and a rerouted network to the frame fixture. Tests call openFrame first, then
// trigger a request, then waitForMap. The inherited TearDown takes the key away again.
class CountryMapTest : public CountryFrameTest {
protected:
    void SetUp() override {
        // Must come first, because the base version installs an empty config that would wipe out
        // the key.
        CountryFrameTest::SetUp();
        Config config;
        config.mapKey = "TestKey0123456789012345678901234567890";
        setActiveConfig(config);
    }

    // A frame whose map requests go to `server`; the city Tucson chosen.
    void openFrame(LoopbackHttp& server) {
        // On a repeated call the old frame is destroyed here together with its network object, so
        // map_ and network_ must be fetched anew below.
        frame_ = std::make_unique<TUserCountry>(nullptr);
        // The address contains the size of the map area, so the frame gets a definite size and is
        // shown to have its layout done.
        frame_->resize(884, 618);
        frame_->show();
        map_ = frame_->findChild<StaticMapView*>("WebBrowser1");
        network_ = new RoutingNetwork(server.url());
        // The frame owns the network object from here on; network_ only refers to it.
        network_->setParent(frame_.get());
        // Has to happen before anything is chosen, or the first request would go out to the real
        // service.
        map_->setNetworkAccessManager(network_);
    }

    // The order matters: choosing the country fills the regions, and choosing the region fills the
    // cities.
    void chooseTucson() {
        auto* country = frame_->findChild<QComboBox*>("cboMiscCountry");
        auto* state = frame_->findChild<QComboBox*>("cboMiscState");
        auto* city = frame_->findChild<QComboBox*>("cboMiscCity");
        const auto pick = [](QComboBox* combo, const QString& text) {
            combo->setCurrentIndex(combo->findText(text));
            // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal
            // is sent by hand.
            emit combo->activated(combo->currentIndex());
        };
        pick(country, "United States");
        pick(state, "Arizona");
        pick(city, "Tucson");
    }

    bool waitForMap() {
        // The spy may be attached after the request was started, because the reply arrives only
        // while the event loop runs, and that happens inside wait().
        QSignalSpy done(map_, &StaticMapView::finished);
        // False means either no signal within five seconds or a signal reporting failure. The
        // short circuit keeps first() away from an empty list.
        return done.wait(5000) && done.first().first().toBool();
    }

    // Builds the address for Tucson from the present size of the map area, so openFrame must have
    // run. The text has to match the requested one in every part, including the order of its
    // parameters.
    QString expectedAddress(const QString& zoom, const QString& type) const {
        return "https://maps.googleapis.com/maps/api/staticmap?center=32.25,-110.75&zoom=" + zoom +
               "&size=" + QString::number(map_->width()) + "x" + QString::number(map_->height()) + "&maptype=" + type +
               "&sensor=false&&markers=color:yellow|label:S|32.25,-110.75&key=TestKey0123456789012345678901234567890";
    }

    // Comes before frame_ so that it is constructed earlier and destroyed later, and covers the
    // frame's whole life.
    ScopedScriptedDialogs scripted_;
    std::unique_ptr<TUserCountry> frame_;
    // Points into frame_, like network_, and is valid only until the frame is replaced.
    StaticMapView* map_ = nullptr;
    RoutingNetwork* network_ = nullptr;
};

TEST_F(CountryMapTest, CityZoomAndTypeRequestTheMapOverHttpsAndShowIt) {
    LoopbackHttp server("200 OK", pngPicture());
    openFrame(server);
    chooseTucson();
    ASSERT_TRUE(waitForMap());
    // One request in total: choosing the country and the region must not ask for a map.
    ASSERT_EQ(network_->requested.size(), 1);
    EXPECT_EQ(network_->requested[0], QUrl(expectedAddress("16", "roadmap")));
    EXPECT_FALSE(map_->pixmap().isNull());
    // Picture and notice exclude each other, so no text may remain beside a loaded map.
    EXPECT_TRUE(map_->text().isEmpty());

    // The scroll bar value is the zoom itself; changing it must fetch a new map without choosing
    // the city again.
    frame_->findChild<QScrollBar*>("ScrollBar1")->setValue(11);
    ASSERT_TRUE(waitForMap());
    EXPECT_EQ(network_->requested.last(), QUrl(expectedAddress("11", "roadmap")));

    // Any radio button leads to the shared group; the button with id 2 is the satellite type.
    frame_->findChild<QRadioButton*>()->group()->button(2)->click();
    ASSERT_TRUE(waitForMap());
    EXPECT_EQ(network_->requested.last(), QUrl(expectedAddress("11", "satellite")));
    EXPECT_TRUE(scripted_->messages().empty());

    // The map type and the last city outlive the frame; zoom starts again at 16.
    openFrame(server);
    // A changed value is needed to trigger a request, since a scroll bar does not signal when set
    // to the value it already has. No city is chosen in this frame, so the address proves that
    // Tucson was remembered.
    frame_->findChild<QScrollBar*>("ScrollBar1")->setValue(15);
    ASSERT_TRUE(waitForMap());
    EXPECT_EQ(network_->requested.last(), QUrl(expectedAddress("15", "satellite")));
}

TEST_F(CountryMapTest, AddressUsesPointsInADecimalCommaLocale) {
    // The format settings are global, so the old ones are kept and put back by hand below.
    const FormatSettings previous = formatSettings();
    FormatSettings comma;
    comma.decimalSeparator = ',';
    setFormatSettings(comma);
    LoopbackHttp server("200 OK", pngPicture());
    openFrame(server);
    chooseTucson();
    waitForMap();
    // Restored before the assertions, because a failing ASSERT_EQ leaves the test at once and
    // would let the decimal comma leak into other tests.
    setFormatSettings(previous);
    ASSERT_EQ(network_->requested.size(), 1);
    // The comma separates latitude from longitude in this parameter, so a decimal comma would turn
    // two numbers into four.
    EXPECT_EQ(QUrlQuery(network_->requested[0]).queryItemValue("center"), "32.25,-110.75");
}

TEST_F(CountryMapTest, ErrorAnswerLeavesAPlainNoticeAndNothingElse) {
    LoopbackHttp server("403 Forbidden", "key not valid");
    openFrame(server);
    chooseTucson();
    // A timeout would give false too; the notice checked below shows that the failure was really
    // reported.
    EXPECT_FALSE(waitForMap());
    EXPECT_TRUE(map_->pixmap().isNull());
    EXPECT_TRUE(map_->text().startsWith("Map not available")) << map_->text().toStdString();
    EXPECT_TRUE(scripted_->messages().empty());
    // The report does not depend on the map and must be complete even when the map fails.
    EXPECT_TRUE(frame_->findChild<QPlainTextEdit*>("Memo1")->toPlainText().startsWith("Tucson,Arizona"));

    // The status reports success and the type claims a picture, so only the decoding can fail
    // here, and it has a notice of its own.
    LoopbackHttp notAPicture("200 OK", "<html>hello</html>");
    openFrame(notAPicture);
    chooseTucson();
    EXPECT_FALSE(waitForMap());
    EXPECT_EQ(map_->text(), "Map not available: the answer is not a picture");
}

}  // namespace
}  // namespace tx
