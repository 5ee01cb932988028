#pragma once
// The reference databases at start: first-run provisioning of the countries database from
// the site, opening both databases, loading the country names, and closing them at the end.
#include "shell/services/app_state.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace tx {

inline constexpr char kFirstRunMessage[] =
    "This appears to be the first time to run the version.  We will now download the countries data file.  "
    "This make take a few moments.  Click OK to begin";

QString countriesDatabasePath(const AppPaths& paths);  // data folder + "countries.db"
QString componentDatabasePath(const AppPaths& paths);  // exe folder + "Vantoro.db"
QString countriesArchiveUrl(const QString& siteUrl);   // site + "/files/countries.zip"

// When countries.db is missing from the data folder: the first-run message, the download of
// the site's countries.zip into the data folder, a 2000 ms pause and the extraction. Returns
// true when it provisioned. Throws with a clear text on any failure.
bool provisionCountriesDatabase(QWidget* owner, const QString& siteUrl, const AppPaths& paths);

// All country names of the open countries database, in ascending order.
void LoadCountryNames(QStringList& names);

// What the main window does when first shown, in order: provisioning, countries.db, the
// country names, Vantoro.db. Stops at the first failure by throwing; a countries.db just
// extracted that cannot be used is removed, so that the next start provisions it again.
void openReferenceDatabases(QWidget* owner, const QString& siteUrl, AppState& state);
void closeReferenceDatabases();

// tellurix-drive's calculator mode: opens each database whose file exists and that is not
// open yet (a test may have opened its own fixture), loading the names with countries.db.
void openExistingReferenceDatabases(AppState& state);

}  // namespace tx
