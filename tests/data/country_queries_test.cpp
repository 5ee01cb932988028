// The countries questions against a small database made here: which table answers, the
// lower-case city codes, region names shared between countries, and values compared as
// values.
#include "data/country_queries.h"
#include "data/fixture_db.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

using Names = std::vector<std::string>;

// Rows out of alphabetical order; "Central" is a region of two countries, listed first for
// the other one; fips_104 also holds a stray US row that the states never come from.
constexpr char kCountriesSql[] = R"sql(
CREATE TABLE iso3166 (name TEXT, region TEXT);
CREATE TABLE iso3166_2 (name TEXT, region TEXT, country TEXT);
CREATE TABLE fips_104 (name TEXT, region TEXT, country TEXT);
CREATE TABLE locations (country TEXT, region TEXT, accentcity TEXT, latitude REAL, longitude REAL);
INSERT INTO iso3166 VALUES ('United States','US'), ('Ghana','GH'), ('Cote d''Ivoire','CI'), ('Botswana','BW');
INSERT INTO iso3166_2 VALUES ('Texas','TX','US'), ('Arizona','AZ','US');
INSERT INTO fips_104 VALUES ('Central','10','BW'), ('Central','04','GH'), ('Ashanti','02','GH'),
  ('Arizona','99','US');
INSERT INTO locations VALUES
  ('us','AZ','Tucson',32.25,-110.75), ('us','TX','Austin',30.2667,-97.7428), ('us','AZ','Phoenix',33.45,-112.0667),
  ('gh','04','Cape Coast',5.1,-1.25), ('gh','02','Kumasi',6.6833,-1.6167), ('bw','10','Serowe',-22.3875,26.7108),
  ('ci','82','Abidjan',5.341111,-4.028056), ('ci','82','Grand''Bassam',5.2,-3.7333);
)sql";

class CountryQueries : public ::testing::Test {
protected:
    test::TemporaryDatabase database_{"countries.db", kCountriesSql};
    SqliteQuery& rows_ = database_.rows;
};

TEST_F(CountryQueries, CountriesInOrderAndTheirCodes) {
    EXPECT_EQ(countryNames(rows_), (Names{"Botswana", "Cote d'Ivoire", "Ghana", "United States"}));
    EXPECT_EQ(countryCode(rows_, "Cote d'Ivoire"), "CI");
    EXPECT_EQ(countryCode(rows_, "Atlantis"), "");
    EXPECT_EQ(countryCode(rows_, "x' or '1'='1"), "");  // a value, never part of the statement
}

TEST_F(CountryQueries, RegionsComeFromTheCountrysOwnTable) {
    EXPECT_EQ(regionNames(rows_, "US"), (Names{"Texas", "Arizona"}));
    EXPECT_EQ(regionNames(rows_, "GH"), (Names{"Central", "Ashanti"}));
    EXPECT_EQ(regionNames(rows_, "CI"), Names{});
    EXPECT_EQ(regionCode(rows_, "US", "Arizona"), "AZ");
    // The same name in two countries: each country finds its own region.
    EXPECT_EQ(regionCode(rows_, "GH", "Central"), "04");
    EXPECT_EQ(regionCode(rows_, "BW", "Central"), "10");
    EXPECT_EQ(regionCode(rows_, "GH", "Texas"), "");
}

TEST_F(CountryQueries, CitiesByCountryOrRegion) {
    EXPECT_EQ(cityNames(rows_, "US"), (Names{"Tucson", "Austin", "Phoenix"}));
    EXPECT_EQ(cityNames(rows_, "US", "AZ"), (Names{"Tucson", "Phoenix"}));
    EXPECT_EQ(cityNames(rows_, "US", "04"), Names{});

    const auto phoenix = findCity(rows_, "US", "AZ", "Phoenix");
    ASSERT_TRUE(phoenix);
    EXPECT_EQ(phoenix->name, "Phoenix");
    EXPECT_DOUBLE_EQ(phoenix->latitude, 33.45);
    EXPECT_DOUBLE_EQ(phoenix->longitude, -112.0667);
    EXPECT_FALSE(findCity(rows_, "US", "TX", "Phoenix"));
    EXPECT_FALSE(findCity(rows_, "GH", "Phoenix"));

    const auto bassam = findCity(rows_, "CI", "Grand'Bassam");
    ASSERT_TRUE(bassam);
    EXPECT_DOUBLE_EQ(bassam->longitude, -3.7333);
}

}  // namespace
}  // namespace tx
