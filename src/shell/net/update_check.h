#pragma once
// The update check against the release version published on the maker's site, and the
// download, verification and start of a newer installer. Each runs in the background and
// calls `ended` when it has shown all it shows.
#include "shell/services/config.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace tx {

// Whether the site publishes a newer version than the running program's: `done(newer, "")`,
// or `done(false, why)` when the version file cannot be fetched or is not four integers.
void IsNewVersionAvailable(const Config& config, QObject* context,
                           std::function<void(bool newer, const QString& failure)> done);

// Tells the user that the version is current, or offers the download of the new one.
void RunUpdateCheck(QWidget* form, const Config& config, std::function<void()> ended);

// Downloads the installer into the Downloads folder and, only when its Ed25519 signature
// (the installer's address + ".sig") verifies with the build's key, starts it and closes
// `form`. An unverified download is deleted and the user is told why.
void DownloadAndInstall(QWidget* form, const Config& config, std::function<void()> ended);

}  // namespace tx
