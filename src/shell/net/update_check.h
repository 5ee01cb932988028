#pragma once
// The update check against the release version published on the maker's site, and the
// download, verification and start of a newer installer.
#include "shell/services/config.h"

class QWidget;

namespace tx {

// Whether the site publishes a newer version than the running program's. Throws when the
// version file cannot be fetched or is not four integers.
bool IsNewVersionAvailable(const Config& config);

// Tells the user that the version is current, or offers the download of the new one.
void RunUpdateCheck(QWidget* form, const Config& config);

// Downloads the installer into the Downloads folder and, only when its Ed25519 signature
// (the installer's address + ".sig") verifies with the build's key, starts it and closes
// `form`. An unverified download is deleted and the user is told why.
void DownloadAndInstall(QWidget* form, const Config& config);

}  // namespace tx
