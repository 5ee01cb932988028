#pragma once
// The two reference databases and the one query on each that every calculator shares.
#include "data/sqlite_query.h"

namespace tx {

struct TDataModule1 {
    SqliteConnection FDConnection1;  // countries.db in the data folder
    SqliteConnection FDConnection2;  // Vantoro.db beside the program (exe folder)
    SqliteQuery FDQuery1{FDConnection1};
    SqliteQuery FDQuery2{FDConnection2};
};

TDataModule1& DataModule1();

}  // namespace tx
