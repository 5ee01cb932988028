/*
 * Answers country, region and city lookups from four tables through one cursor that the caller
 * supplies. Callers go from a country name to its code, then to region names and a region code,
 * and use those codes to list or find cities. The code "US" selects a different region table, and
 * country codes are lower-cased only for queries on the locations table. Each function finishes
 * with its result before returning, so calls can follow one another on the same cursor.
 */
#include "data/country_queries.h"

#include "data/sqlite_query.h"

namespace tx {
namespace {

// The locations table writes country codes in lower case.
std::string locationCountry(std::string code) {
    // Changes only the ASCII letters A to Z, whatever the locale: "US" becomes "us".
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return code;
}

// The US states are kept apart from the other countries' regions.
bool hasStates(const std::string& countryCode) { return countryCode == "US"; }

// Gives "" both for no row and for a NULL value, so callers cannot tell the two apart. The value
// is copied out before close drops the row.
std::string firstValue(SqliteQuery& rows, const std::string& name) {
    std::string value = rows.eof() ? std::string() : rows.fieldAsString(name);
    rows.close();
    return value;
}

// Takes the first row even when several match. A coordinate stored as non-numeric text throws,
// while a NULL one becomes 0.
std::optional<City> firstCity(SqliteQuery& rows) {
    if (rows.eof()) return std::nullopt;
    City city{rows.fieldAsString("accentcity"), rows.fieldAsDouble("latitude"), rows.fieldAsDouble("longitude")};
    rows.close();
    return city;
}

}  // namespace

std::vector<std::string> countryNames(SqliteQuery& rows) {
    rows.open("select name from iso3166 order by name");
    return rows.remainingValues("name");
}

std::string countryCode(SqliteQuery& rows, const std::string& countryName) {
    rows.open("select region from iso3166 where name=?1", {countryName});
    return firstValue(rows, "region");
}

std::vector<std::string> regionNames(SqliteQuery& rows, const std::string& countryCode) {
    // regionCode makes the same choice of table; the two must agree, or a name listed here could
    // not be turned into its code.
    if (hasStates(countryCode))
        rows.open("select name from iso3166_2 where country=?1", {countryCode});
    else
        rows.open("select name from fips_104 where country=?1", {countryCode});
    return rows.remainingValues("name");
}

std::string regionCode(SqliteQuery& rows, const std::string& countryCode, const std::string& regionName) {
    if (hasStates(countryCode))
        rows.open("select region from iso3166_2 where country=?1 and name=?2", {countryCode, regionName});
    else
        rows.open("select region from fips_104 where country=?1 and name=?2", {countryCode, regionName});
    return firstValue(rows, "region");
}

std::vector<std::string> cityNames(SqliteQuery& rows, const std::string& countryCode) {
    rows.open("select accentcity from locations where country=?1", {locationCountry(countryCode)});
    return rows.remainingValues("accentcity");
}

std::vector<std::string> cityNames(SqliteQuery& rows, const std::string& countryCode, const std::string& regionCode) {
    // Only the country code is lower-cased; the region code is bound just as regionCode returned
    // it.
    rows.open("select accentcity from locations where country=?1 and region=?2",
              {locationCountry(countryCode), regionCode});
    return rows.remainingValues("accentcity");
}

// Where a city name repeats within a country, the overload with a region code narrows the choice.
std::optional<City> findCity(SqliteQuery& rows, const std::string& countryCode, const std::string& cityName) {
    rows.open("select accentcity, latitude, longitude from locations where country=?1 and accentcity=?2",
              {locationCountry(countryCode), cityName});
    return firstCity(rows);
}

std::optional<City> findCity(SqliteQuery& rows, const std::string& countryCode, const std::string& regionCode,
                             const std::string& cityName) {
    rows.open("select accentcity, latitude, longitude from locations where country=?1 and region=?2 and accentcity=?3",
              {locationCountry(countryCode), regionCode, cityName});
    return firstCity(rows);
}

}  // namespace tx
