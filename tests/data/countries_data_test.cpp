// The countries database as built: every table and column the Countries calculator reads,
// consistent codes, and an index behind each of its statements.
#include "data/sqlite_query.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tx {
namespace {

class CountriesDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { connection_.open(TELLURIX_COUNTRIES_DB); }
    static void TearDownTestSuite() { connection_.close(); }

    static std::string single(const std::string& sql, const std::vector<std::string>& params = {}) {
        query_.open(sql, params);
        return query_.eof() ? std::string("<no row>") : query_.fieldAsString("value");
    }

    static SqliteConnection connection_;
    static SqliteQuery query_;
};
SqliteConnection CountriesDataTest::connection_;
SqliteQuery CountriesDataTest::query_{connection_};

TEST_F(CountriesDataTest, CountriesAreUniqueAndFoundByName) {
    EXPECT_EQ(single("select count(*) as value from iso3166"), "250");
    EXPECT_EQ(single("select count(*) - count(distinct name) as value from iso3166"), "0");
    EXPECT_EQ(single("select count(*) as value from iso3166 where length(region) <> 2 or region <> upper(region)"),
              "0");
    EXPECT_EQ(single("select region as value from iso3166 where name=?1", {"Côte d'Ivoire"}), "CI");
    EXPECT_EQ(single("select region as value from iso3166 where name=?1", {"United States"}), "US");
}

TEST_F(CountriesDataTest, RegionsAndCitiesShareTheirCodes) {
    // US states come from iso3166_2, keyed by the codes the cities use, names unique.
    EXPECT_EQ(single("select count(*) as value from iso3166_2 where country <> 'US'"), "0");
    EXPECT_EQ(single("select count(*) - count(distinct name) as value from iso3166_2"), "0");
    EXPECT_EQ(single("select region as value from iso3166_2 where name=?1", {"Pennsylvania"}), "PA");
    EXPECT_EQ(single("select count(*) as value from iso3166_2 s where not exists "
                     "(select 1 from locations l where l.country = 'us' and l.region = s.region)"),
              "0");
    EXPECT_EQ(single("select count(*) as value from fips_104 where country = 'US'"), "0");
    // Every city's country is listed, in lower case, with coordinates on the globe.
    EXPECT_EQ(single("select count(*) as value from locations where country <> lower(country) "
                     "or upper(country) not in (select region from iso3166) "
                     "or latitude not between -90 and 90 or longitude not between -180 and 180"),
              "0");
    query_.open("select * from locations where country=?1 and region=?2 and accentcity=?3", {"us", "PA", "Pittsburgh"});
    ASSERT_FALSE(query_.eof());
    EXPECT_NEAR(query_.fieldAsDouble("latitude"), 40.44, 0.01);
    EXPECT_NEAR(query_.fieldAsDouble("longitude"), -80.0, 0.01);
}

// The statements of data/country_queries.cpp: one that scans a table instead of searching
// an index makes the lists slow to fill.
TEST_F(CountriesDataTest, EveryStatementSearchesAnIndex) {
    const std::vector<std::string> statements = {
        "select name from iso3166 order by name",
        "select region from iso3166 where name=?1",
        "select name from iso3166_2 where country=?1",
        "select name from fips_104 where country=?1",
        "select region from iso3166_2 where country=?1 and name=?2",
        "select region from fips_104 where country=?1 and name=?2",
        "select accentcity from locations where country=?1",
        "select accentcity from locations where country=?1 and region=?2",
        "select accentcity, latitude, longitude from locations where country=?1 and region=?2 and accentcity=?3",
        "select accentcity, latitude, longitude from locations where country=?1 and accentcity=?2",
    };
    for (const std::string& sql : statements) {
        SCOPED_TRACE(sql);
        const auto params = std::count(sql.begin(), sql.end(), '?');
        query_.open("explain query plan " + sql, std::vector<std::string>(static_cast<size_t>(params), "x"));
        std::string plan;
        for (; !query_.eof(); query_.next()) plan += query_.fieldAsString("detail") + "\n";
        EXPECT_NE(plan.find("INDEX"), std::string::npos) << plan;
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;  // no sort at run time
    }
}

}  // namespace
}  // namespace tx
