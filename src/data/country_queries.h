#pragma once
// The questions the Countries calculator asks the countries database, each one statement
// with its values bound. Country codes are passed as iso3166 writes them ("US"); the
// lower-case codes of the locations table are the queries' business.
#include <optional>
#include <string>
#include <vector>

namespace tx {

class SqliteQuery;

struct City {
    std::string name;  // accentcity, with its accents
    double latitude = 0;
    double longitude = 0;
};

// Every country name, in ascending order.
std::vector<std::string> countryNames(SqliteQuery& rows);

// The two-letter code of the country of that name; "" when there is none.
std::string countryCode(SqliteQuery& rows, const std::string& countryName);

// The first-level regions of a country, in stored order: the states of the US from
// iso3166_2, every other country's regions from fips_104.
std::vector<std::string> regionNames(SqliteQuery& rows, const std::string& countryCode);

// The code of the country's region of that name; "" when there is none. Region names
// repeat between countries ("Central"), so the country is part of the question.
std::string regionCode(SqliteQuery& rows, const std::string& countryCode, const std::string& regionName);

// The cities of a country, or of one of its regions, in stored order.
std::vector<std::string> cityNames(SqliteQuery& rows, const std::string& countryCode);
std::vector<std::string> cityNames(SqliteQuery& rows, const std::string& countryCode, const std::string& regionCode);

// The first city of that name in the country (or in one of its regions); nothing when
// there is none.
std::optional<City> findCity(SqliteQuery& rows, const std::string& countryCode, const std::string& cityName);
std::optional<City> findCity(SqliteQuery& rows, const std::string& countryCode, const std::string& regionCode,
                             const std::string& cityName);

}  // namespace tx
