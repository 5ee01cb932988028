#include "shell/services/app_state.h"

#include "core/numbers/numbers.h"
#include "shell/net/provisioning.h"
#include "shell/services/guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <stdexcept>

namespace tx {

AppState& app() {
    static AppState state;
    return state;
}

QString runtimeFilesFolder() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(programFolder.filePath("../share/tellurix"));
    // A build folder holds the files beside the program; an installed tree never does.
    if (!QFileInfo::exists(programFolder.filePath("scv.csv")) && QFileInfo(installed).isDir()) return installed + '/';
    return programFolder.path() + '/';
}

void derivePaths(AppPaths& paths) {
    paths.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    paths.ltspiceFolder = paths.documentsFolder + "/LTspiceXVII/MyCircuits/";
    paths.ltspiceFolderExists = QFileInfo(paths.ltspiceFolder).isDir();
    paths.exeFolder = runtimeFilesFolder();
    paths.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/VantoroData/";
    paths.configFile = paths.dataFolder + "config.ini";
    paths.downloadsFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + '/';
}

void createDataFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) throw std::runtime_error("The drive cannot be found");
}

void openSettings(AppState& state) {
    state.settings = std::make_unique<TSettings>(state.paths.configFile.toStdString());
}

void loadStandardCapacitorValues(const QString& file, std::vector<long double>& values) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("Cannot open file \"" + QFileInfo(file).absoluteFilePath().toStdString() + "\". " +
                                 in.errorString().toStdString());
    QTextStream stream(&in);
    while (!stream.atEnd()) {
        const std::string line = stream.readLine().toStdString();
        // The shipped file is written with a decimal point; a user's own file may follow the
        // regional settings.
        auto value = parseExtended(line);
        if (!value) value = parseInvariantExtended(line);
        if (!value) throw std::runtime_error("'" + line + "' is not a valid floating point value");
        values.push_back(*value);
    }
}

void setUpSharedState() {
    AppState& state = app();
    guarded([&] {
        derivePaths(state.paths);
        createDataFolder(state.paths.dataFolder);
        openSettings(state);
        state.standardCapacitorValues.clear();
        loadStandardCapacitorValues("scv.csv", state.standardCapacitorValues);
        openExistingReferenceDatabases(state);
    });
}

}  // namespace tx
