#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) for the network tests. Each path
// answers as its Route says; every request is counted.
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace tx::test {

struct Route {
    enum class Mode {
        Whole,      // the status line, headers and body at once
        Chunked,    // the body in pieces spread over `spreadMs`
        Truncated,  // the headers announce the whole body, half of it comes, then the connection closes
        Silent,     // accepts the request and never answers
        Drip,       // the headers, then the body one byte every `spreadMs`
    };
    int status = 200;
    QByteArray body;
    QByteArray location;  // a Location header (redirects)
    Mode mode = Mode::Whole;
    int spreadMs = 0;
};

// Shorthands for the common answers.
Route ok(const QByteArray& body);
Route status(int code);
Route redirect(const QByteArray& location);

class LoopbackServer : public QObject {
public:
    LoopbackServer();
    QString url(const QString& path) const;
    QString hostAndPort() const;
    void serve(const QString& path, Route route) { routes_[path] = std::move(route); }
    int requests(const QString& path) const { return counts_.value(path); }
    int totalRequests() const;

private:
    void answer(class QTcpSocket* socket, const QString& path);
    QTcpServer server_;
    QMap<QString, Route> routes_;
    QMap<QString, int> counts_;
};

}  // namespace tx::test
