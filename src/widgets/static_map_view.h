#pragma once
// Shows the picture found at an address (a static map image), fetched in the background
// so the window never waits. While there is no picture, a short plain message stands in
// its place.
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tx {

class StaticMapView : public QLabel {
    Q_OBJECT
public:
    explicit StaticMapView(QWidget* parent = nullptr);

    // Fetches the image at `address` and shows it; a fetch still running is abandoned.
    void navigate(const QUrl& address);
    // Abandons any fetch and shows `text` instead of a picture.
    void showNotice(const QString& text);

    // Lets a test route the requests (for example to a loopback server) and shorten the
    // deadline within which a picture must have arrived whole.
    void setNetworkAccessManager(QNetworkAccessManager* manager);
    void setDeadlineMs(int ms) { deadline_.setInterval(ms); }

signals:
    // A fetch ended: the picture is shown, or a notice in its place.
    void finished(bool pictureShown);

private:
    void abandonFetch();
    void fetchFinished(QNetworkReply* reply);

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> pending_;
    QTimer deadline_;
};

}  // namespace tx
