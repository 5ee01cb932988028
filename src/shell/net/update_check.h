#pragma once
// The update check against the release version published on the maker's site, and the
// download, verification and start of a newer release: on Windows its installer, which the
// program starts; elsewhere its Debian package, which the program hands to the desktop's
// package installer and never executes. Each runs in the background and calls `ended` when
// it has shown all it shows.
#include "shell/services/config.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace tx {

// Whether the site publishes a newer version than the running program's: `done(newer,
// published, "")` with the published version as four integers ("4.1.6.0"), or `done(false,
// "", why)` when the version file cannot be fetched or is not four integers.
void IsNewVersionAvailable(const Config& config, QObject* context,
                           std::function<void(bool newer, const QString& published, const QString& failure)> done);

// Tells the user that the version is current, or offers the download of the new one.
void RunUpdateCheck(QWidget* form, const Config& config, std::function<void()> ended);

// The file the site publishes for this platform beside its version file: "tellurix_setup.exe"
// on Windows, "tellurix_<published>_amd64.deb" elsewhere.
QString updateFileName(const QString& published);

// Downloads the release `published` (as IsNewVersionAvailable gave it) into the Downloads
// folder and, only when its Ed25519 signature (the file's address + ".sig") verifies with the
// build's key, starts the installer (Windows) or opens the package with the desktop's package
// installer (elsewhere), and closes `form`. An unverified download is deleted and the user is
// told why.
void DownloadAndInstall(QWidget* form, const Config& config, const QString& published, std::function<void()> ended);

}  // namespace tx
