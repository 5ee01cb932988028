#include "shell/net/provisioning.h"

#include "data/country_queries.h"
#include "data/data_module.h"
#include "data/zip_extract.h"
#include "shell/net/file_download.h"
#include "shell/net/network.h"
#include "shell/services/active_config.h"
#include "shell/services/dialogs.h"
#include "shell/services/guard.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace tx {
namespace {

std::string nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString archivePath(const AppPaths& paths) { return paths.dataFolder + "countries.zip"; }

void openCountries(const AppPaths& paths, QStringList& names) {
    DataModule1().countriesDatabase.open(nativePath(countriesDatabasePath(paths)));
    LoadCountryNames(names);
}

// Removes what provisioning wrote, before its failure goes on to the caller.
[[noreturn]] void discardProvisioned(const AppPaths& paths) {
    DataModule1().countriesDatabase.close();
    QFile::remove(countriesDatabasePath(paths));
    QFile::remove(archivePath(paths));
    throw;
}

// The first-run message and the download; throws when the archive did not arrive.
void downloadCountriesArchive(QWidget* owner, const QString& siteUrl, const AppPaths& paths) {
    ShowMessage(kFirstRunMessage);
    const QString url = countriesArchiveUrl(siteUrl);
    TfrmFileDownload download(owner);
    if (!download.DownloadFile(url, archivePath(paths), kArchiveCap))
        throw std::runtime_error("The countries data file could not be downloaded from " + url.toStdString() +
                                 "; it will be tried again at the next start");
}

// Opening steps 2 to 4; with `provisioned`, a countries.db that cannot be used is removed.
void openBoth(AppState& state, bool provisioned) {
    if (provisioned) {
        try {
            extractZipEntry(nativePath(archivePath(state.paths)), "countries.db",
                            nativePath(countriesDatabasePath(state.paths)), {kArchiveMaxEntries, kCountriesDbMaxBytes});
            openCountries(state.paths, state.countryNames);
        } catch (...) {
            discardProvisioned(state.paths);
        }
    } else {
        openCountries(state.paths, state.countryNames);
    }
    DataModule1().componentDatabase.open(nativePath(componentDatabasePath(state.paths)));
}

}  // namespace

QString countriesDatabasePath(const AppPaths& paths) { return paths.dataFolder + "countries.db"; }

QString componentDatabasePath(const AppPaths& paths) { return paths.exeFolder + "Vantoro.db"; }

QString countriesArchiveUrl(const QString& siteUrl) {
    QString site = siteUrl;
    while (site.endsWith('/')) site.chop(1);
    return site + "/files/countries.zip";
}

void openReferenceDatabases(QWidget* owner, const QString& siteUrl, AppState& state, std::function<void(bool)> done) {
    if (QFileInfo::exists(countriesDatabasePath(state.paths))) {
        done(guarded([&] { openBoth(state, false); }));
        return;
    }
    if (!guarded([&] { downloadCountriesArchive(owner, siteUrl, state.paths); })) {
        QFile::remove(archivePath(state.paths));
        done(false);
        return;
    }
    // The pause waits on a timer: the window keeps answering meanwhile.
    QTimer::singleShot(activeConfig().archivePauseMs, owner,
                       [&state, done = std::move(done)] { done(guarded([&] { openBoth(state, true); })); });
}

void LoadCountryNames(QStringList& names) {
    names.clear();
    QStringList loaded;
    for (const std::string& name : countryNames(DataModule1().countryRows)) loaded.append(QString::fromStdString(name));
    names = std::move(loaded);
}

void closeReferenceDatabases() {
    DataModule1().countriesDatabase.close();
    DataModule1().componentDatabase.close();
}

void openExistingReferenceDatabases(AppState& state) {
    TDataModule1& data = DataModule1();
    if (!data.countriesDatabase.connected() && QFileInfo::exists(countriesDatabasePath(state.paths)))
        openCountries(state.paths, state.countryNames);
    if (!data.componentDatabase.connected() && QFileInfo::exists(componentDatabasePath(state.paths)))
        data.componentDatabase.open(nativePath(componentDatabasePath(state.paths)));
}

}  // namespace tx
