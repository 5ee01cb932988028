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

// The download in its dialog; throws, with why, when the archive did not arrive.
void downloadCountriesArchive(QWidget* owner, const QString& siteUrl, const AppPaths& paths) {
    const QString url = countriesArchiveUrl(siteUrl);
    TfrmFileDownload download(owner);
    download.leaveFailuresToCaller();
    if (!download.DownloadFile(url, archivePath(paths), kArchiveCap)) {
        QFile::remove(archivePath(paths));
        throw std::runtime_error("The countries data file could not be downloaded from " + url.toStdString() + " (" +
                                 download.failure().toStdString() +
                                 "); the program goes on without it, and the Countries calculator can download it "
                                 "later");
    }
}

// Extracts the downloaded countries.db and opens it; one that cannot be used is removed.
void provisionCountries(AppState& state) {
    try {
        extractZipEntry(nativePath(archivePath(state.paths)), "countries.db",
                        nativePath(countriesDatabasePath(state.paths)), {kArchiveMaxEntries, kCountriesDbMaxBytes});
        openCountries(state.paths, state.countryNames);
    } catch (...) {
        discardProvisioned(state.paths);
    }
}

void openComponents(const AppPaths& paths) {
    DataModule1().componentDatabase.open(nativePath(componentDatabasePath(paths)));
}

// Opening steps 2 to 4; with `provisioned`, from the archive just downloaded.
void openBoth(AppState& state, bool provisioned) {
    if (provisioned)
        provisionCountries(state);
    else
        openCountries(state.paths, state.countryNames);
    openComponents(state.paths);
}

}  // namespace

QString countriesDatabasePath(const AppPaths& paths) { return paths.dataFolder + "countries.db"; }

QString componentDatabasePath(const AppPaths& paths) { return paths.exeFolder + "Vantoro.db"; }

QString countriesArchiveUrl(const QString& siteUrl) {
    QString site = siteUrl;
    while (site.endsWith('/')) site.chop(1);
    return site + "/files/countries.zip";
}

void openReferenceDatabases(QWidget* owner, const QString& siteUrl, AppState& state,
                            std::function<void(StartData)> done) {
    const auto outcome = [](bool opened) { return opened ? StartData::Opened : StartData::Failed; };
    if (QFileInfo::exists(countriesDatabasePath(state.paths))) {
        done(outcome(guarded([&] { openBoth(state, false); })));
        return;
    }
    ShowMessage(kFirstRunMessage);
    if (!guarded([&] { downloadCountriesArchive(owner, siteUrl, state.paths); })) {
        const bool components = guarded([&] { openComponents(state.paths); });
        done(components ? StartData::WithoutCountries : StartData::Failed);
        return;
    }
    // The pause waits on a timer: the window keeps answering meanwhile.
    QTimer::singleShot(activeConfig().archivePauseMs, owner, [&state, outcome, done = std::move(done)] {
        done(outcome(guarded([&] { openBoth(state, true); })));
    });
}

void fetchCountries(QWidget* owner, const QString& siteUrl, AppState& state, std::function<void(bool)> done) {
    if (!guarded([&] { downloadCountriesArchive(owner, siteUrl, state.paths); })) {
        done(false);
        return;
    }
    QTimer::singleShot(activeConfig().archivePauseMs, owner,
                       [&state, done = std::move(done)] { done(guarded([&] { provisionCountries(state); })); });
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
