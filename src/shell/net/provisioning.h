#pragma once
// The reference databases at start: first-run provisioning of the countries database from
// the site, opening both databases, loading the country names, and closing them at the end.
#include "shell/services/app_state.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tx {

inline constexpr char kFirstRunMessage[] =
    "This appears to be the first time to run the version.  We will now download the countries data file.  "
    "This make take a few moments.  Click OK to begin";

// What provisioning takes from the archive: countries.db alone, from an archive of at most
// 100 entries, inflating to at most 256 MiB.
inline constexpr std::uint64_t kArchiveMaxEntries = 100;
inline constexpr std::uint64_t kCountriesDbMaxBytes = 256ull * 1024 * 1024;

QString countriesDatabasePath(const AppPaths& paths);  // data folder + "countries.db"
QString componentDatabasePath(const AppPaths& paths);  // exe folder + "Vantoro.db"
QString countriesArchiveUrl(const QString& siteUrl);   // site + "/files/countries.zip"

// How the start's databases came out.
enum class StartData {
    Opened,            // both databases
    WithoutCountries,  // the countries data could not be fetched; the component database is open
    Failed,            // a failure ended the steps
};

// What the main window does when first shown, in order: when countries.db is missing from
// the data folder, the first-run message, the download of the site's countries.zip into the
// data folder (in the download dialog), a pause of the active config's archivePauseMs on a
// timer (the window stays live) and the extraction of countries.db; then countries.db, the
// country names, Vantoro.db. `done(Opened)` once both are open. A download that fails (no
// network) is told in one error box, and the program goes on without the countries:
// Vantoro.db is opened and `done(WithoutCountries)` follows. Any other failure ends the steps:
// it is shown in the error box and `done(Failed)` follows. What provisioning wrote (archive
// and database) is removed on a failure, so that the next start provisions again; nothing else
// in the data folder is touched. Nothing is called when `owner` is destroyed during the pause.
void openReferenceDatabases(QWidget* owner, const QString& siteUrl, AppState& state,
                            std::function<void(StartData)> done);

// The Countries calculator's "Download now": the download, pause, extraction and opening of
// the countries database as at the first start, without the first-run message; a failure is
// told in one error box. `done(true)` once the country names are loaded.
void fetchCountries(QWidget* owner, const QString& siteUrl, AppState& state, std::function<void(bool)> done);
void closeReferenceDatabases();

// All country names of the open countries database, in ascending order.
void LoadCountryNames(QStringList& names);

// tellurix-drive's calculator mode: opens each database whose file exists and that is not
// open yet (a test may have opened its own fixture), loading the names with countries.db.
void openExistingReferenceDatabases(AppState& state);

}  // namespace tx
