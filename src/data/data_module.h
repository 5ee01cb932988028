#pragma once
// The two reference databases and the one cursor on each that the typed queries
// (data/country_queries.h, data/component_queries.h) read through.
#include "data/sqlite_query.h"

namespace tx {

struct TDataModule1 {
    SqliteConnection countriesDatabase;  // countries.db in the data folder
    SqliteConnection componentDatabase;  // Vantoro.db beside the program (exe folder)
    SqliteQuery countryRows{countriesDatabase};
    SqliteQuery componentRows{componentDatabase};
};

TDataModule1& DataModule1();

}  // namespace tx
