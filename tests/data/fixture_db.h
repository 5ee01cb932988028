#pragma once
// Small SQLite databases made by the tests from SQL text.
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tx::test {

// Writes a new database at `path` (replacing any file there) by running `sql`.
inline void makeDatabase(const std::filesystem::path& path, const std::string& sql) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + path.string());
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + message);
}

}  // namespace tx::test
