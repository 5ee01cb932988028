#include "widgets/static_map_view.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>

namespace tx {
namespace {

constexpr int kTransferTimeoutMs = 20000;
// A picture still coming after this long (a server sending a byte now and then) is given up.
constexpr int kTotalDeadlineMs = 30000;
// A static map is a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxImageBytes = 8 * 1024 * 1024;

}  // namespace

StaticMapView::StaticMapView(QWidget* parent) : QLabel(parent), network_(new QNetworkAccessManager(this)) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMinimumSize(200, 200);
    deadline_.setSingleShot(true);
    deadline_.setInterval(kTotalDeadlineMs);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (pending_) pending_->abort();  // finishes it with an error, shown as the notice
    });
}

void StaticMapView::setNetworkAccessManager(QNetworkAccessManager* manager) {
    abandonFetch();
    network_ = manager;
}

void StaticMapView::abandonFetch() {
    if (!pending_) return;
    QNetworkReply* reply = pending_;
    pending_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void StaticMapView::showNotice(const QString& text) {
    abandonFetch();
    setPixmap(QPixmap());
    setText(text);
}

void StaticMapView::navigate(const QUrl& address) {
    abandonFetch();
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = network_->get(request);
    pending_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxImageBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { fetchFinished(reply); });
    deadline_.start();
}

void StaticMapView::fetchFinished(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply != pending_) return;
    pending_ = nullptr;
    deadline_.stop();
    QImage image;
    if (reply->error() != QNetworkReply::NoError) {
        setPixmap(QPixmap());
        setText("Map not available: " + reply->errorString());
    } else if (!image.loadFromData(reply->readAll())) {
        setPixmap(QPixmap());
        setText("Map not available: the answer is not a picture");
    } else {
        setText(QString());
        setPixmap(QPixmap::fromImage(image));
    }
    emit finished(!image.isNull());
}

}  // namespace tx
