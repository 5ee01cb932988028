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
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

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

    // Runs the start-up step as FormShow does, until it reports; a failure lands in the error box.
    StartData startWith() {
        std::optional<StartData> outcome;
        openReferenceDatabases(nullptr, server_.url(""), state_, [&](StartData o) { outcome = o; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
        return outcome.value_or(StartData::Failed);
    }
    bool start() { return startWith() == StartData::Opened; }
    // The data folder's files with their contents, to show that nothing else was touched.
    QMap<QString, QByteArray> dataFolderFiles() const {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(state_.paths.dataFolder).entryList(QDir::Files | QDir::Hidden))
            files[name] = readFile(state_.paths.dataFolder + name);
        return files;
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
    // The pause after the download runs on a timer: other events are served meanwhile.
    Config pause = activeConfig();
    pause.archivePauseMs = 300;
    setActiveConfig(pause);
    bool servedDuringThePause = false;
    QTimer::singleShot(150, [&] {
        servedDuringThePause = QFile::exists(state_.paths.dataFolder + "countries.zip") && !countriesDbExists();
    });
    ASSERT_TRUE(start()) << messages("error").join("\n").toStdString();
    EXPECT_TRUE(servedDuringThePause);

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

// Hostile and broken archives: each ends in its message, and the data folder holds what it
// held before (the user's settings and files untouched, no database, archive or part left).
TEST_F(ProvisioningTest, EveryBadArchiveEndsInAClearErrorAndTouchesNothingElse) {
    const QString zipPath = state_.paths.dataFolder + "countries.zip";
    const std::string countries = databaseBytes(kCountriesSql);
    ZipEntries many{{"countries.db", countries}};
    for (int i = 0; i < 100; ++i) many.push_back({"city" + std::to_string(i) + ".txt", "x"});
    // An entry whose directory record claims 300 MiB: refused before a byte is written.
    QByteArray huge = archiveOf({{"countries.db", countries}});
    const qsizetype record = huge.indexOf("PK\x01\x02");
    for (int i = 0; i < 4; ++i) huge[record + 24 + i] = static_cast<char>((300u << 20) >> (8 * i) & 0xff);
    const struct {
        const char* name;
        QByteArray archive;
        QString error;
    } cases[] = {
        {"not a zip", "<html>Not here</html>", "The file \"" + zipPath + "\" is not a valid zip archive."},
        {"no countries.db", archiveOf({{"cities.db", "x"}, {"config.ini", "[]"}}),
         "The archive \"" + zipPath + "\" does not contain countries.db."},
        {"101 entries", archiveOf(many), "The archive \"" + zipPath + "\" holds more than 100 entries."},
        {"entry over 256 MiB", huge, "The archive entry \"countries.db\" is larger than 268435456 bytes."},
        {"not SQLite", archiveOf({{"countries.db", std::string(2048, 'x')}}),
         "Cannot open database \"" + countriesDatabasePath(state_.paths) + "\": file is not a database."},
        {"no table", archiveOf({{"countries.db", databaseBytes("create table other (x text);")}}),
         "no such table: iso3166."},
    };
    QFile settings(state_.paths.dataFolder + "config.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[]\nTop=10\nLeft=20\n");
    settings.close();
    const QMap<QString, QByteArray> before = dataFolderFiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_->clear();
        serveArchive(c.archive);
        EXPECT_FALSE(start());
        EXPECT_EQ(messages("error"), QStringList{c.error});
        EXPECT_EQ(dataFolderFiles(), before);
        EXPECT_FALSE(DataModule1().componentDatabase.connected());  // the later steps did not run
        EXPECT_TRUE(state_.countryNames.isEmpty());
    }
    scripted_->clear();
    serveArchive(archiveOf({{"countries.db", countries}}));
    EXPECT_TRUE(start());
    EXPECT_EQ(state_.countryNames.size(), 3);
}

// Of a good archive only countries.db is written: an entry named like the settings, one
// leaving the folder and one in a folder are never unpacked.
TEST_F(ProvisioningTest, OnlyCountriesDbIsTakenFromTheArchive) {
    QFile settings(state_.paths.dataFolder + "config.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[]\nTop=10\n");
    settings.close();
    serveArchive(archiveOf({{"config.ini", "[]\nTop=99999\n"},
                            {"countries.db", databaseBytes(kCountriesSql)},
                            {"../outside/evil", "x"},
                            {"docs/readme.txt", "x"}}));
    ASSERT_TRUE(start()) << messages("error").join("\n").toStdString();
    EXPECT_EQ(readFile(state_.paths.dataFolder + "config.ini"), "[]\nTop=10\n");
    EXPECT_EQ(QDir(state_.paths.dataFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"config.ini", "countries.db", "countries.zip"}));
    EXPECT_TRUE(QDir(root_.filePath("outside")).isEmpty());
    EXPECT_EQ(state_.countryNames.size(), 3);
}

// Without the archive (no network, a missing file) one error box says so after the first-run
// message, and the program goes on with the component database; the next start, or the
// Countries calculator's download, tries again.
TEST_F(ProvisioningTest, AFailedDownloadIsOneMessageAndTheProgramGoesOn) {
    server_.serve("/files/countries.zip", status(404));
    EXPECT_EQ(startWith(), StartData::WithoutCountries);
    EXPECT_EQ(messages("message"), QStringList{kFirstRunMessage});
    const QStringList errors = messages("error");
    ASSERT_EQ(errors.size(), 1) << errors.join("\n").toStdString();
    EXPECT_TRUE(errors[0].startsWith("The countries data file could not be downloaded from " +
                                     server_.url("/files/countries.zip") + " ("))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].endsWith("the Countries calculator can download it later.")) << errors[0].toStdString();
    EXPECT_FALSE(countriesDbExists());
    EXPECT_FALSE(QFile::exists(state_.paths.dataFolder + "countries.zip"));
    EXPECT_TRUE(DataModule1().componentDatabase.connected());

    scripted_->clear();
    serveArchive(archiveOf({{"countries.db", databaseBytes(kCountriesSql)}}));
    std::optional<bool> fetched;
    fetchCountries(nullptr, server_.url(""), state_, [&](bool ok) { fetched = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetched.has_value(); }, 10000));
    EXPECT_TRUE(*fetched);
    EXPECT_TRUE(scripted_->messages().empty());  // no first-run message the second time
    EXPECT_EQ(state_.countryNames.size(), 3);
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
