#include "integration/loopback_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <numeric>

namespace tx::test {

Route ok(const QByteArray& body) { return Route{200, body, {}, Route::Mode::Whole, 0}; }
Route status(int code) { return Route{code, "<html>error page</html>", {}, Route::Mode::Whole, 0}; }
Route redirect(const QByteArray& location) { return Route{302, {}, location, Route::Mode::Whole, 0}; }

LoopbackServer::LoopbackServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n")) return;
                const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
                answer(socket, words.size() > 1 ? QString::fromLatin1(words[1]) : QString());
                request->clear();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackServer::url(const QString& path) const {
    return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

QString LoopbackServer::hostAndPort() const { return QString("127.0.0.1:%1").arg(server_.serverPort()); }

int LoopbackServer::totalRequests() const { return std::accumulate(counts_.begin(), counts_.end(), 0); }

void LoopbackServer::answer(QTcpSocket* socket, const QString& path) {
    counts_[path] += 1;
    const Route route = routes_.value(path, status(404));
    if (route.mode == Route::Mode::Silent) return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + (route.status < 400 ? " OK" : " Error") + "\r\n";
    head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n";
    if (!route.location.isEmpty()) head += "Location: " + route.location + "\r\n";
    head += "\r\n";
    socket->write(head);
    switch (route.mode) {
        case Route::Mode::Whole:
            socket->write(route.body);
            socket->disconnectFromHost();
            break;
        case Route::Mode::Truncated:
            socket->write(route.body.left(route.body.size() / 2));
            socket->flush();
            socket->disconnectFromHost();
            break;
        case Route::Mode::Chunked: {
            constexpr int kPieces = 10;
            const qsizetype piece = (route.body.size() + kPieces - 1) / kPieces;
            QPointer<QTcpSocket> guard(socket);
            for (int i = 0; i < kPieces; ++i) {
                QTimer::singleShot(route.spreadMs * (i + 1) / kPieces, this, [guard, route, piece, i] {
                    if (!guard) return;
                    guard->write(route.body.mid(i * piece, piece));
                    if (i == kPieces - 1) guard->disconnectFromHost();
                });
            }
            break;
        }
        case Route::Mode::Drip: {
            auto* drip = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            connect(drip, &QTimer::timeout, socket, [socket, drip, sent, body = route.body] {
                socket->write(body.mid((*sent)++, 1));
                if (*sent >= body.size()) {
                    drip->stop();
                    socket->disconnectFromHost();
                }
            });
            drip->start(route.spreadMs);
            break;
        }
        case Route::Mode::Silent:
            break;
    }
}

}  // namespace tx::test
