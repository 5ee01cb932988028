#pragma once
// What the calculators share, set up once at start: folders, the settings object, the
// standard capacitor values and the country names.
#include "core/system/settings_store.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tx {

struct AppPaths {
    QString documentsFolder;           // the user's Documents folder; empty if unknown
    QString ltspiceFolder;             // documentsFolder + "/LTspiceXVII/MyCircuits/"
    bool ltspiceFolderExists = false;  // tested once at start
    QString exeFolder;                 // runtimeFilesFolder(): where Vantoro.db is read
    QString dataFolder;                // $XDG_DATA_HOME/VantoroData/, trailing '/'
    QString configFile;                // dataFolder + "config.ini"
    QString downloadsFolder;           // the user's Downloads folder
};

struct AppState {
    AppPaths paths;
    std::unique_ptr<TSettings> settings;
    std::vector<long double> standardCapacitorValues;
    QStringList countryNames;
};

AppState& app();

// The folder of the files delivered with the program (standard values, LTspice templates,
// component database, site mirror), trailing '/': the program's own folder in a build, or
// <prefix>/share/tellurix/ when the program is installed under <prefix>/bin/.
QString runtimeFilesFolder();

// Start-up steps shared by the program and tellurix-drive, each throwing on failure so that
// the caller ends at the failing step with the earlier ones in effect.
void derivePaths(AppPaths& paths);
void createDataFolder(const QString& folder);  // throws "The drive cannot be found"
void openSettings(AppState& state);
// Appends each line of the file (bare name: the working folder) to `values`; on a missing
// file or a line that is not a number throws, keeping the values read before.
void loadStandardCapacitorValues(const QString& file, std::vector<long double>& values);

// Steps of the main window's creation that do not touch the window: paths, data folder,
// settings, standard capacitor values, then the reference databases whose files exist.
// Stops at the first failure, shown in the error box.
void setUpSharedState();

}  // namespace tx
