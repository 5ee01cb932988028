#include "shell/net/network.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace tx {

NetworkTimeouts& networkTimeouts() {
    static NetworkTimeouts timeouts;
    return timeouts;
}

bool IsInternetAvailable(const QString& hostAndPort) {
    // "host:port" or "[v6-address]:port"; QUrl splits both forms.
    const QUrl address("tcp://" + hostAndPort);
    if (!address.isValid() || address.host().isEmpty()) return false;
    QTcpSocket socket;
    socket.connectToHost(address.host(), static_cast<quint16>(address.port(80)));
    const bool connected = socket.waitForConnected(networkTimeouts().probeMs);
    socket.abort();
    return connected;
}

QNetworkRequest getRequest(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    // Only a network address (which may be redirected to https) asks for the TLS settings:
    // asking loads the TLS back end and OpenSSL (about 4 MiB), which a local file never uses.
    if (const QString scheme = request.url().scheme(); scheme == "https" || scheme == "http") {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(tls);
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    request.setTransferTimeout(networkTimeouts().requestMs);
    return request;
}

QString replyFailure(QNetworkReply& reply) {
    const QString url = reply.request().url().toString();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 400) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QString("The server answered %1 %2 for %3").arg(status.toInt()).arg(reason, url).simplified();
    }
    switch (reply.error()) {
        case QNetworkReply::NoError:
            return {};
        case QNetworkReply::OperationCanceledError:
            // Nothing else cancels these requests: the transfer time-out ran out.
            return QString("No answer within %1 seconds from %2").arg(networkTimeouts().requestMs / 1000.0).arg(url);
        case QNetworkReply::TooManyRedirectsError:
            return "Too many redirects (a redirect loop?) for " + url;
        default:
            return QString("Cannot get %1: %2").arg(url, reply.errorString());
    }
}

QByteArray HttpGetBytes(const QString& url) {
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(getRequest(url)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QString failure = replyFailure(*reply);
    if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
    return reply->readAll();
}

QString HttpGetString(const QString& url) { return QString::fromUtf8(HttpGetBytes(url)); }

}  // namespace tx
