#include "shell/net/solar_bulletin.h"

#include "core/net/bulletin.h"
#include "shell/net/network.h"

namespace tx {

QString fetchSolarStatus(const Config& config) {
    if (!IsInternetAvailable(config.probeHost)) return QString::fromUtf8(kSolarDataNotAvailable);
    return QString::fromStdString(solarStatusText(HttpGetString(config.bulletinUrl).toStdString()));
}

}  // namespace tx
