#include "shell/net/solar_bulletin.h"

#include "core/net/bulletin.h"
#include "shell/net/network.h"

namespace tx {

void fetchSolarStatus(const Config& config, QObject* context,
                      std::function<void(const QString& status, const QString& failure)> done) {
    probeInternet(config.probeHost, context, [url = config.bulletinUrl, context, done = std::move(done)](bool up) {
        if (!up) {
            done(QString::fromUtf8(kSolarDataNotAvailable), {});
            return;
        }
        httpGet(url, kSmallFileCap, networkTimeouts().totalMs, context,
                [done](const QByteArray& body, const QString& failure) {
                    if (!failure.isEmpty())
                        done({}, failure);
                    else
                        done(QString::fromStdString(solarStatusText(QString::fromUtf8(body).toStdString())), {});
                });
    });
}

}  // namespace tx
