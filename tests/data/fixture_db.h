#pragma once
// Small SQLite databases made by the tests from SQL text.
#include "data/sqlite_query.h"

#include <sqlite3.h>
#include <unistd.h>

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

// A database made from `sql` in a folder of its own, open on `connection` while it lives.
class TemporaryDatabase {
public:
    TemporaryDatabase(const std::string& fileName, const std::string& sql)
        : folder_(std::filesystem::temp_directory_path() / ("tx_db_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        makeDatabase(folder_ / fileName, sql);
        connection.open((folder_ / fileName).string());
    }
    ~TemporaryDatabase() {
        connection.close();
        std::filesystem::remove_all(folder_);
    }
    TemporaryDatabase(const TemporaryDatabase&) = delete;
    TemporaryDatabase& operator=(const TemporaryDatabase&) = delete;

    SqliteConnection connection;
    SqliteQuery rows{connection};

private:
    std::filesystem::path folder_;
};

}  // namespace tx::test
