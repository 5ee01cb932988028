#include "shell/net/provisioning.h"

#include "data/country_queries.h"
#include "data/data_module.h"
#include "data/zip_extract.h"
#include "shell/net/file_download.h"
#include "shell/services/active_config.h"
#include "shell/services/dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace tx {
namespace {

std::string nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void openCountries(const AppPaths& paths, QStringList& names) {
    DataModule1().countriesDatabase.open(nativePath(countriesDatabasePath(paths)));
    LoadCountryNames(names);
}

}  // namespace

QString countriesDatabasePath(const AppPaths& paths) { return paths.dataFolder + "countries.db"; }

QString componentDatabasePath(const AppPaths& paths) { return paths.exeFolder + "Vantoro.db"; }

QString countriesArchiveUrl(const QString& siteUrl) {
    QString site = siteUrl;
    while (site.endsWith('/')) site.chop(1);
    return site + "/files/countries.zip";
}

bool provisionCountriesDatabase(QWidget* owner, const QString& siteUrl, const AppPaths& paths) {
    if (QFileInfo::exists(countriesDatabasePath(paths))) return false;
    ShowMessage(kFirstRunMessage);
    const QString url = countriesArchiveUrl(siteUrl);
    const QString archive = paths.dataFolder + "countries.zip";
    {
        TfrmFileDownload download(owner);
        if (!download.DownloadFile(url, archive))
            throw std::runtime_error("The countries data file could not be downloaded from " + url.toStdString() +
                                     "; it will be tried again at the next start");
    }
    QThread::msleep(activeConfig().archivePauseMs);
    const auto entries = zipEntryNames(nativePath(archive));
    if (std::find(entries.begin(), entries.end(), "countries.db") == entries.end())
        throw std::runtime_error("The countries archive \"" + archive.toStdString() +
                                 "\" does not contain countries.db");
    extractZip(nativePath(archive), nativePath(paths.dataFolder));
    return true;
}

void LoadCountryNames(QStringList& names) {
    names.clear();
    QStringList loaded;
    for (const std::string& name : countryNames(DataModule1().countryRows)) loaded.append(QString::fromStdString(name));
    names = std::move(loaded);
}

void openReferenceDatabases(QWidget* owner, const QString& siteUrl, AppState& state) {
    const bool provisioned = provisionCountriesDatabase(owner, siteUrl, state.paths);
    try {
        openCountries(state.paths, state.countryNames);
    } catch (...) {
        if (provisioned) {
            DataModule1().countriesDatabase.close();
            QFile::remove(countriesDatabasePath(state.paths));
        }
        throw;
    }
    DataModule1().componentDatabase.open(nativePath(componentDatabasePath(state.paths)));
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
