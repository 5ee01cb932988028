#include "shell/services/config.h"

#include "build_settings.h"
#include "shell/services/app_state.h"

#include <QUrl>

namespace tx {

Config buildConfig() {
    Config config;
    config.siteUrl = QString::fromUtf8(kSiteUrl);
    if (config.siteUrl.isEmpty()) config.siteUrl = QUrl::fromLocalFile(runtimeFilesFolder() + "site").toString();
    config.bulletinUrl = QString::fromUtf8(kBulletinUrl);
    config.probeHost = QString::fromUtf8(kProbeHost);
    config.mapKey = QString::fromUtf8(kMapKey);
    config.updatePublicKey = QString::fromUtf8(kUpdatePublicKey);
    return config;
}

}  // namespace tx
