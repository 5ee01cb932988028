#include "shell/net/network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace tx {
namespace {

// One GET in flight: owned by the caller's context, so it ends with it, and deleted once it
// has reported.
class PendingGet : public QObject {
public:
    PendingGet(const QString& url, qint64 maxBytes, int totalMs, QObject* context, GetDone done)
        : QObject(context), url_(url), maxBytes_(maxBytes), totalMs_(totalMs), done_(std::move(done)) {
        reply_ = manager_.get(getRequest(url));
        connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            if (received > maxBytes_ || total > maxBytes_) stop(oversizeFailure(url_, maxBytes_));
        });
        connect(reply_, &QNetworkReply::finished, this, [this] { finish(); });
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] { stop(deadlineFailure(url_, totalMs_)); });
        deadline_.start(totalMs);
    }

private:
    // Ends the transfer early; its failure is the one reported.
    void stop(const QString& failure) {
        if (!stopped_.isEmpty()) return;
        stopped_ = failure;
        reply_->abort();  // emits finished
    }
    void finish() {
        deadline_.stop();
        QString failure = stopped_.isEmpty() ? replyFailure(*reply_) : stopped_;
        QByteArray body;
        if (failure.isEmpty()) {
            body = reply_->readAll();
            if (body.size() > maxBytes_) {
                failure = oversizeFailure(url_, maxBytes_);
                body.clear();
            }
        }
        const GetDone done = std::move(done_);
        reply_->deleteLater();
        deleteLater();
        if (done) done(body, failure);
    }

    QString url_;
    qint64 maxBytes_;
    int totalMs_;
    GetDone done_;
    QNetworkAccessManager manager_;
    QNetworkReply* reply_ = nullptr;
    QTimer deadline_;
    QString stopped_;
};

class PendingProbe : public QObject {
public:
    PendingProbe(const QUrl& address, QObject* context, std::function<void(bool)> done)
        : QObject(context), done_(std::move(done)) {
        connect(&socket_, &QTcpSocket::connected, this, [this] { finish(true); });
        connect(&socket_, &QTcpSocket::errorOccurred, this, [this] { finish(false); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { finish(false); });
        timer_.start(networkTimeouts().probeMs);
        socket_.connectToHost(address.host(), static_cast<quint16>(address.port(80)));
    }

private:
    void finish(bool connected) {
        if (!done_) return;
        timer_.stop();
        const auto done = std::move(done_);
        done_ = nullptr;
        socket_.disconnect(this);
        socket_.abort();
        deleteLater();
        done(connected);
    }
    std::function<void(bool)> done_;
    QTcpSocket socket_;
    QTimer timer_;
};

}  // namespace

NetworkTimeouts& networkTimeouts() {
    static NetworkTimeouts timeouts;
    return timeouts;
}

void probeInternet(const QString& hostAndPort, QObject* context, std::function<void(bool)> done) {
    // "host:port" or "[v6-address]:port"; QUrl splits both forms.
    const QUrl address("tcp://" + hostAndPort);
    if (!address.isValid() || address.host().isEmpty()) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(false); });
        return;
    }
    new PendingProbe(address, context, std::move(done));
}

void httpGet(const QString& url, qint64 maxBytes, int totalMs, QObject* context, GetDone done) {
    new PendingGet(url, maxBytes, totalMs, context, std::move(done));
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
            // Otherwise only the read time-out cancels these requests.
            return QString("No answer within %1 seconds from %2").arg(networkTimeouts().requestMs / 1000.0).arg(url);
        case QNetworkReply::TooManyRedirectsError:
            return "Too many redirects (a redirect loop?) for " + url;
        default:
            return QString("Cannot get %1: %2").arg(url, reply.errorString());
    }
}

QString deadlineFailure(const QString& url, int totalMs) {
    return QString("No complete answer within %1 seconds from %2").arg(totalMs / 1000.0).arg(url);
}

QString oversizeFailure(const QString& url, qint64 maxBytes) {
    return QString("The answer from %1 is larger than %2 bytes").arg(url).arg(maxBytes);
}

}  // namespace tx
