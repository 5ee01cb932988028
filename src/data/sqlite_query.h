#pragma once
// Read-only access to an SQLite database: a connection and a forward-only query over it,
// with values of a where clause bound as parameters, never spliced into the statement text.
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tx {

class SqliteQuery;

class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file read-only (closing any database open before). Throws std::runtime_error
    // naming the file and the reason when it is missing or is not an SQLite database.
    void open(const std::string& path);
    void close();
    bool connected() const { return db_ != nullptr; }

private:
    friend class SqliteQuery;
    sqlite3* db_ = nullptr;
    std::string path_;                   // the file last asked for, named when a statement finds no database
    std::vector<SqliteQuery*> queries_;  // their statements are finalized before the close
};

class SqliteQuery {
public:
    explicit SqliteQuery(SqliteConnection& connection);
    ~SqliteQuery();
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    // Prepares the statement (reusing the prepared one when the text is unchanged), binds
    // params to ?1, ?2, ... as text and steps to the first row.
    // Throws std::runtime_error (message names the problem) on any SQLite error.
    void open(const std::string& sql, const std::vector<std::string>& params = {});
    bool eof() const { return !hasRow_; }
    void next();
    bool isEmpty() const { return empty_; }
    // Text of the column of the current row (NULL gives ""); throws if no such column or no row.
    std::string fieldAsString(const std::string& column) const;
    // The column as a number; a text that is not a number throws, NULL gives 0.
    double fieldAsDouble(const std::string& column) const;
    // The column's text in this row and every later one, in order; ends the result.
    std::vector<std::string> remainingValues(const std::string& column);
    // Ends the result; the prepared statement is kept for the next open with the same text.
    void close();

private:
    friend class SqliteConnection;
    void finalize();
    void step();
    int columnIndex(const std::string& column) const;

    SqliteConnection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    std::vector<std::string> columns_;
    bool hasRow_ = false;
    bool empty_ = true;
};

}  // namespace tx
