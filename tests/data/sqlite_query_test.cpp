// The query layer the calculators read the reference databases through.
#include "data/data_module.h"
#include "data/fixture_db.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tx {
namespace {

namespace fs = std::filesystem;

// Each test gets a new database file, with query_ reading it through connection_. SetUp writes the
// file before opening it, because opening a missing file is an error here and does not create one.
class SqliteQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tx_sqlite_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = dir_ / "fixture.db";
        // makeDatabase writes through a connection of its own and closes it before connection_
        // opens the file. In cores, AL is a number held as text in one row and plain letters in
        // the other, and the column named empty is NULL in one row and '' in the other, since the
        // two read differently as numbers.
        test::makeDatabase(path_, R"sql(
            create table iso3166 (name text, region text);
            insert into iso3166 values ('Cote d''Ivoire', 'CI'), ('Albania', 'AL'), ('United States', 'US');
            create table cores (PartNumber text, AL text, num real, n integer, empty text);
            insert into cores values ('T-50-2', '49', 4.5, 7, null), ('FT-37-43', 'abc', 1.0, 2, '');
        )sql");
        connection_.open(path_.string());
    }
    // The connection is closed first, so the file is no longer in use when its folder is removed.
    void TearDown() override {
        connection_.close();
        fs::remove_all(dir_);
    }

    // query_ is built from connection_, so it has to be declared after it. Members are destroyed
    // in reverse order, which lets the query go first.
    fs::path dir_, path_;
    SqliteConnection connection_;
    SqliteQuery query_{connection_};
};

TEST_F(SqliteQueryTest, IteratesRowsInOrderAndReportsEmptyResults) {
    query_.open("SELECT name FROM iso3166 order by name");
    std::vector<std::string> names;
    // The statement says name and the lookup says NAME: column names are matched without regard to
    // case.
    for (; !query_.eof(); query_.next()) names.push_back(query_.fieldAsString("NAME"));
    EXPECT_EQ(names, (std::vector<std::string>{"Albania", "Cote d'Ivoire", "United States"}));
    // The loop has run to the end, yet isEmpty() is false. It tells whether the result had rows,
    // not whether any are left.
    EXPECT_FALSE(query_.isEmpty());

    query_.open("select region from iso3166 where name=?1", {"Nowhere"});
    EXPECT_TRUE(query_.eof());
    EXPECT_TRUE(query_.isEmpty());
    // With no current row a read throws, so a missing row cannot be mistaken for an empty value.
    EXPECT_THROW(query_.fieldAsString("region"), std::runtime_error);
}

TEST_F(SqliteQueryTest, BoundValuesAreComparedNeverExecuted) {
    query_.open("select region from iso3166 where name=?1", {"Cote d'Ivoire"});
    ASSERT_FALSE(query_.eof());
    EXPECT_EQ(query_.fieldAsString("region"), "CI");

    // A typed value that would rewrite a spliced statement matches nothing here.
    query_.open("select region from iso3166 where name=?1", {"x' or '1'='1"});
    EXPECT_TRUE(query_.isEmpty());

    // Reopening the same text with other values restarts it with the new bindings.
    query_.open("select region from iso3166 where name=?1", {"Albania"});
    EXPECT_EQ(query_.fieldAsString("region"), "AL");
}

TEST_F(SqliteQueryTest, ReadsColumnsAsNumbers) {
    query_.open("select * from cores where PartNumber=?1", {"T-50-2"});
    // AL is stored as the text '49' and converted on reading, while num and n are stored as
    // numbers.
    EXPECT_DOUBLE_EQ(query_.fieldAsDouble("AL"), 49.0);
    EXPECT_DOUBLE_EQ(query_.fieldAsDouble("num"), 4.5);
    EXPECT_DOUBLE_EQ(query_.fieldAsDouble("n"), 7.0);
    // NULL counts as 0.0 and as empty text. The '' in the other row is text that is not a number,
    // so reading that one as a double throws.
    EXPECT_DOUBLE_EQ(query_.fieldAsDouble("empty"), 0.0);
    EXPECT_EQ(query_.fieldAsString("empty"), "");

    query_.open("select * from cores where PartNumber=?1", {"FT-37-43"});
    EXPECT_THROW(query_.fieldAsDouble("AL"), std::runtime_error);
    EXPECT_THROW(query_.fieldAsDouble("empty"), std::runtime_error);
    EXPECT_THROW(query_.fieldAsString("nosuch"), std::runtime_error);
}

TEST_F(SqliteQueryTest, ErrorsNameTheProblem) {
    // Returns the text of the error that open() throws, or "no error" when it succeeds, so that
    // each case below is a plain comparison.
    const auto message = [&](const std::string& sql, const std::vector<std::string>& params = {}) {
        try {
            query_.open(sql, params);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message("select * from CoaxTables"), "no such table: CoaxTables");
    EXPECT_EQ(message("select nosuch from iso3166"), "no such column: nosuch");
    // SQLite treats an unbound parameter as NULL, and name=NULL matches nothing. Without this
    // check a forgotten value would look like an empty result.
    EXPECT_EQ(message("select name from iso3166 where name=?1"), "The statement takes 1 parameters, 0 given");
    // SQLite prepares only the first statement of a text and leaves the rest aside, so the
    // remainder has to be noticed and refused.
    EXPECT_EQ(message("select 1; delete from iso3166"), "Only one statement may be run at a time");
    // Read-only: nothing can change the file.
    EXPECT_EQ(message("delete from iso3166"), "attempt to write a readonly database");
    // The query still works after the failures.
    query_.open("select count(*) as n from iso3166");
    // Three rows are still there, so neither delete above took effect.
    EXPECT_EQ(query_.fieldAsString("n"), "3");
}

TEST_F(SqliteQueryTest, QueriesOnTwoConnectionsAreIndependent) {
    SqliteConnection other;
    SqliteQuery otherQuery(other);
    other.open(path_.string());
    query_.open("SELECT name FROM iso3166 order by name");
    // Moves from Albania to the second row. The final check finds query_ still there after the
    // other query has opened and read its own row.
    query_.next();
    otherQuery.open("select PartNumber from cores");
    EXPECT_EQ(otherQuery.fieldAsString("PartNumber"), "T-50-2");
    EXPECT_EQ(query_.fieldAsString("name"), "Cote d'Ivoire");
}

TEST_F(SqliteQueryTest, ClosedConnectionFailsOnTheFirstStatementAndCanReopen) {
    query_.open("select name from iso3166");
    connection_.close();
    EXPECT_FALSE(connection_.connected());
    // Rows were still unread, but closing the connection ends the query, so a loop on eof() stops.
    EXPECT_TRUE(query_.eof());
    EXPECT_THROW(query_.open("select name from iso3166"), std::runtime_error);
    connection_.open(path_.string());
    // The same query object works again once its connection is reopened, so it need not be
    // rebuilt.
    query_.open("select name from iso3166");
    EXPECT_FALSE(query_.eof());
}

TEST_F(SqliteQueryTest, OpenRefusesMissingAndForeignFiles) {
    const fs::path text = dir_ / "not_a_db.db";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loop. SQLite can open such a file without complaint and fail only at the first read, but the
    // error is expected from open() itself.
    std::ofstream(text) << "this is not a database, just some text that is long enough to have a header";
    for (const fs::path& file : {dir_ / "missing.db", text}) {
        SqliteConnection connection;
        try {
            connection.open(file.string());
            // Reached only if open() did not throw. It records the failure without leaving the
            // test, so the remaining checks and the other file still run.
            ADD_FAILURE() << file << " opened";
        } catch (const std::runtime_error& e) {
            // Only the start of the message is compared, up to the colon after the file name. The
            // reason that follows is left open.
            EXPECT_NE(std::string(e.what()).find("Cannot open database \"" + file.string() + "\": "),
                      std::string::npos);
        }
        EXPECT_FALSE(connection.connected());
    }
    // SQLite's default way of opening creates a missing file, so a failed open must also leave
    // nothing behind.
    EXPECT_FALSE(fs::exists(dir_ / "missing.db"));
}

}  // namespace
}  // namespace tx
