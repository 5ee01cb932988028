// First-run provisioning of the countries database against a loopback site, and opening
// both reference databases as the main window does when first shown.
#include "shell/net/provisioning.h"
#include "data/data_module.h"
#include "data/fixture_db.h"
#include "data/fixture_zip.h"
#include "integration/loopback_server.h"
#include "shell/services/active_config.h"
#include "shell/services/guard.h"
#include "shell/services/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tx::test {
namespace {

const char* const kCountriesSql = R"sql(
    create table iso3166 (name text, region text);
    insert into iso3166 values ('Zambia', 'ZM'), ('Cote d''Ivoire', 'CI'), ('Albania', 'AL');
)sql";

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ProvisioningTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir(root_.path()).mkpath("data");
        QDir(root_.path()).mkpath("exe");
        QDir(root_.path()).mkpath("outside");
        state_.paths.dataFolder = root_.filePath("data") + '/';
        state_.paths.exeFolder = root_.filePath("exe") + '/';
        makeDatabase(componentDatabasePath(state_.paths).toStdString(), "create table cores (PartNumber text);");
        Config noPause = buildConfig();
        noPause.archivePauseMs = 0;
        setActiveConfig(noPause);
    }
    void TearDown() override {
        closeReferenceDatabases();
        setActiveConfig(buildConfig());
    }

    // The bytes of a zip archive holding the entries, and of a database made from SQL text.
    QByteArray archiveOf(const ZipEntries& entries) const {
        const QString file = root_.filePath("fixture.zip");
        makeZip(file.toStdString(), entries);
        return readFile(file);
    }
    std::string databaseBytes(const char* sql) const {
        const QString file = root_.filePath("fixture.db");
        makeDatabase(file.toStdString(), sql);
        return readFile(file).toStdString();
    }
    void serveArchive(const QByteArray& archive) { server_.serve("/files/countries.zip", ok(archive)); }

    // Runs the start-up step as FormShow does: guarded, so a failure lands in the error box.
    bool start() {
        return guarded([&] { openReferenceDatabases(nullptr, server_.url(""), state_); });
    }
    QStringList messages(const QString& kind) const {
        QStringList texts;
        for (const auto& m : scripted_->messages())
            if (m.kind == kind) texts << m.text;
        return texts;
    }
    bool countriesDbExists() const { return QFile::exists(countriesDatabasePath(state_.paths)); }

    QTemporaryDir root_;
    AppState state_;
    LoopbackServer server_;
    ScopedScriptedDialogs scripted_;
};

TEST_F(ProvisioningTest, FirstStartDownloadsUnpacksOpensAndLoadsTheNames) {
    serveArchive(archiveOf({{"countries.db", databaseBytes(kCountriesSql)}}));
    ASSERT_TRUE(start()) << messages("error").join("\n").toStdString();

    EXPECT_EQ(messages("message"), QStringList{kFirstRunMessage});
    EXPECT_EQ(server_.requests("/files/countries.zip"), 1);
    EXPECT_EQ(state_.countryNames, (QStringList{"Albania", "Cote d'Ivoire", "Zambia"}));
    EXPECT_TRUE(QFile::exists(state_.paths.dataFolder + "countries.zip"));  // the archive stays
    EXPECT_TRUE(DataModule1().countriesDatabase.connected());
    EXPECT_TRUE(DataModule1().componentDatabase.connected());

    // The next start finds the database: no message, no download.
    closeReferenceDatabases();
    scripted_->clear();
    ASSERT_TRUE(start());
    EXPECT_TRUE(scripted_->messages().empty());
    EXPECT_EQ(server_.requests("/files/countries.zip"), 1);
    EXPECT_EQ(state_.countryNames.size(), 3);
}

TEST_F(ProvisioningTest, EveryBadArchiveEndsInAClearErrorAndTheNextStartTriesAgain) {
    const QString zipPath = state_.paths.dataFolder + "countries.zip";
    const struct {
        const char* name;
        QByteArray archive;
        QString error;
    } cases[] = {
        {"not a zip", "<html>Not here</html>", "The file \"" + zipPath + "\" is not a valid zip archive."},
        {"no countries.db", archiveOf({{"cities.db", "x"}}),
         "The countries archive \"" + zipPath + "\" does not contain countries.db."},
        {"traversal", archiveOf({{"countries.db", databaseBytes(kCountriesSql)}, {"../outside/evil", "x"}}),
         "The archive entry \"../outside/evil\" would be written outside the folder."},
        {"not SQLite", archiveOf({{"countries.db", std::string(2048, 'x')}}),
         "Cannot open database \"" + countriesDatabasePath(state_.paths) + "\": file is not a database."},
        {"no table", archiveOf({{"countries.db", databaseBytes("create table other (x text);")}}),
         "no such table: iso3166."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_->clear();
        serveArchive(c.archive);
        EXPECT_FALSE(start());
        EXPECT_EQ(messages("error"), QStringList{c.error});
        EXPECT_FALSE(countriesDbExists());
        EXPECT_FALSE(DataModule1().componentDatabase.connected());  // the later steps did not run
        EXPECT_TRUE(QDir(root_.filePath("outside")).isEmpty());
        EXPECT_TRUE(state_.countryNames.isEmpty());
    }
    scripted_->clear();
    serveArchive(archiveOf({{"countries.db", databaseBytes(kCountriesSql)}}));
    EXPECT_TRUE(start());
    EXPECT_EQ(state_.countryNames.size(), 3);
}

TEST_F(ProvisioningTest, FailedDownloadStopsBeforeTheArchiveIsRead) {
    server_.serve("/files/countries.zip", status(404));
    EXPECT_FALSE(start());
    const QStringList errors = messages("error");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), "The countries data file could not be downloaded from " +
                                 server_.url("/files/countries.zip") + "; it will be tried again at the next start.");
    EXPECT_FALSE(countriesDbExists());
    EXPECT_FALSE(QFile::exists(state_.paths.dataFolder + "countries.zip"));
}

TEST_F(ProvisioningTest, MissingComponentDatabaseIsReportedAfterTheCountries) {
    makeDatabase(countriesDatabasePath(state_.paths).toStdString(), kCountriesSql);
    QFile::remove(componentDatabasePath(state_.paths));
    EXPECT_FALSE(start());
    EXPECT_EQ(messages("error"), QStringList{"Cannot open database \"" + componentDatabasePath(state_.paths) +
                                             "\": unable to open database file."});
    EXPECT_EQ(state_.countryNames.size(), 3);
    EXPECT_FALSE(QFile::exists(componentDatabasePath(state_.paths)));  // never created
    // A calculator's first statement then names the database that is missing.
    EXPECT_THROW(DataModule1().componentRows.open("select PartNumber from Cores"), std::runtime_error);
}

}  // namespace
}  // namespace tx::test
