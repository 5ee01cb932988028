/*
 * Wraps SQLite connections and statements so that errors surface as exceptions. A connection keeps
 * a list of its queries and finalizes their statements before it closes. A query's open prepares
 * or reuses a statement, binds the values and steps to the first row; the field readers then work
 * on that row until next or close moves off it. The connection must outlive its queries, because
 * their destructors remove them from its list.
 */
#include "data/sqlite_query.h"

#include <sqlite3.h>

#include <strings.h>
#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tx {
namespace {

[[noreturn]] void fail(sqlite3* db) { throw std::runtime_error(db ? sqlite3_errmsg(db) : "out of memory"); }

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

SqliteConnection::~SqliteConnection() { close(); }

void SqliteConnection::open(const std::string& path) {
    close();
    // Set before the attempt, so that after a failed open a query can still name the file in its
    // error.
    path_ = path;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Opening is lazy: reading the schema is what tells a database from any other file.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. Its message is copied first,
        // since closing the handle frees it.
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("Cannot open database \"" + path + "\": " + reason);
    }
    db_ = db;
}

void SqliteConnection::close() {
    if (!db_) return;
    // sqlite3_close refuses to close a connection that still has statements. The queries stay on
    // the list and can be opened again once the connection is.
    for (SqliteQuery* query : queries_) query->finalize();
    sqlite3_close(db_);
    db_ = nullptr;
}

SqliteQuery::SqliteQuery(SqliteConnection& connection) : connection_(connection) {
    connection_.queries_.push_back(this);
}

SqliteQuery::~SqliteQuery() {
    finalize();
    auto& queries = connection_.queries_;
    queries.erase(std::remove(queries.begin(), queries.end(), this), queries.end());
}

void SqliteQuery::finalize() {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    sql_.clear();
    columns_.clear();
    hasRow_ = false;
    empty_ = true;
}

void SqliteQuery::open(const std::string& sql, const std::vector<std::string>& params) {
    // Resets the previous run first, because SQLite rejects new bindings on a statement that is
    // still stepping.
    close();
    sqlite3* db = connection_.db_;
    if (!db)
        throw std::runtime_error(connection_.path_.empty() ? std::string("The database is not open")
                                                           : "The database \"" + connection_.path_ + "\" is not open");
    // The prepared statement outlives close, so repeated lookups with the same text skip the
    // parsing and only bind new values.
    if (stmt_ && sql == sql_) {
        sqlite3_clear_bindings(stmt_);
    } else {
        finalize();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, &tail) != SQLITE_OK) fail(db);
        // Blank text or a lone comment prepares without an error but yields no statement.
        if (!stmt_) throw std::runtime_error("The statement is empty");
        // The tail is what follows the first statement: "select 1;;" leaves ";" and passes,
        // "select 1; select 2" is refused.
        if (!trimmed(tail).empty() && trimmed(tail) != ";") {
            finalize();
            throw std::runtime_error("Only one statement may be run at a time");
        }
        sql_ = sql;
        for (int i = 0, n = sqlite3_column_count(stmt_); i < n; ++i)
            columns_.emplace_back(sqlite3_column_name(stmt_, i));
    }
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (expected != static_cast<int>(params.size()))
        throw std::runtime_error("The statement takes " + std::to_string(expected) + " parameters, " +
                                 std::to_string(params.size()) + " given");
    for (int i = 0; i < expected; ++i) {
        const std::string& value = params[static_cast<size_t>(i)];
        // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so `params` need
        // not live on while rows are read.
        if (sqlite3_bind_text(stmt_, i + 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            fail(db);
    }
    step();
    // Remembers whether the result had any row at all: after next runs past the last row, eof is
    // true but isEmpty stays false until close.
    empty_ = !hasRow_;
}

void SqliteQuery::step() {
    const int rc = sqlite3_step(stmt_);
    hasRow_ = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // Copied before the reset, as later calls on the connection can replace the message.
        const std::string reason = sqlite3_errmsg(connection_.db_);
        sqlite3_reset(stmt_);
        throw std::runtime_error(reason);
    }
}

void SqliteQuery::next() {
    // Does nothing past the end, where another step could run the finished statement again from
    // its first row.
    if (hasRow_) step();
}

void SqliteQuery::close() {
    if (stmt_) sqlite3_reset(stmt_);
    hasRow_ = false;
    empty_ = true;
}

int SqliteQuery::columnIndex(const std::string& column) const {
    if (!hasRow_) throw std::runtime_error("No current row to read field '" + column + "' from");
    // Names match without regard to ASCII case, and the first of two equal names wins.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (strcasecmp(columns_[i].c_str(), column.c_str()) == 0) return static_cast<int>(i);
    throw std::runtime_error("Field '" + column + "' not found");
}

std::string SqliteQuery::fieldAsString(const std::string& column) const {
    const int index = columnIndex(column);
    // The text is fetched before its byte count, so that the count is for the converted text. A
    // NULL column gives a null pointer.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, index))) : std::string();
}

double SqliteQuery::fieldAsDouble(const std::string& column) const {
    const int index = columnIndex(column);
    // The stored type is asked before any conversion to text, which would make it unreliable.
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, index);
        case SQLITE_NULL:
            return 0.0;
        default: {
            const std::string text = trimmed(fieldAsString(column));
            double value = 0.0;
            // The whole trimmed text must be a number, with '.' as decimal point in any locale: "
            // 12.5 " gives 12.5, while "12,5" stops at the comma and throws.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size())
                throw std::runtime_error("'" + fieldAsString(column) + "' is not a valid floating point value");
            return value;
        }
    }
}

std::vector<std::string> SqliteQuery::remainingValues(const std::string& column) {
    std::vector<std::string> values;
    // With no rows the column name is never looked up, so a misspelt one shows only when there is
    // data.
    for (; !eof(); next()) values.push_back(fieldAsString(column));
    close();
    return values;
}

}  // namespace tx
