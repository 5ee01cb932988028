#pragma once
// The shell's network routines: the connectivity probe and HTTP(S) GETs. Each runs in the
// background and reports to a callback on the GUI thread, so the window never waits; each
// has a total deadline besides its connect and read time-outs, and a cap on the body.
#include <QByteArray>
#include <QString>

#include <functional>

class QNetworkReply;
class QNetworkRequest;
class QObject;

namespace tx {

// Time-outs of the network routines. Tests shorten them.
struct NetworkTimeouts {
    int probeMs = 2000;            // TCP connect of the connectivity probe
    int requestMs = 20000;         // a request that receives nothing for this long fails
    int totalMs = 30000;           // a small file (bulletin, version, signature) complete within this
    int downloadTotalMs = 600000;  // a download of the dialog (archive, installer) complete within this
};
NetworkTimeouts& networkTimeouts();

// Body caps: a text file, the countries archive, the installer.
inline constexpr qint64 kSmallFileCap = 64 * 1024;
inline constexpr qint64 kArchiveCap = 64 * 1024 * 1024;
inline constexpr qint64 kInstallerCap = 256 * 1024 * 1024;

// Opens a TCP connection to `hostAndPort` ("host:port"; port 80 when omitted) and closes it
// at once. `done(true)` when it connected within the probe time-out, else `done(false)`.
// Nothing is called when `context` is destroyed first.
void probeInternet(const QString& hostAndPort, QObject* context, std::function<void(bool)> done);

// One GET (file://, http://, or https:// with TLS 1.2 or newer), redirects followed, of at
// most `maxBytes` within `totalMs`. `done(body, failure)`: failure is empty on success, else
// names the address and the problem (HTTP error status, TLS or connection failure, redirect
// loop, time-out, deadline, a body over the cap). Nothing is called when `context` is
// destroyed first.
using GetDone = std::function<void(const QByteArray& body, const QString& failure)>;
void httpGet(const QString& url, qint64 maxBytes, int totalMs, QObject* context, GetDone done);

// A GET request with the rules above: TLS 1.2 or newer, safe redirects, the read time-out.
QNetworkRequest getRequest(const QString& url);

// Why a finished reply failed, naming the address; empty when it succeeded.
QString replyFailure(QNetworkReply& reply);
// The failures of a request stopped by its deadline or its cap.
QString deadlineFailure(const QString& url, int totalMs);
QString oversizeFailure(const QString& url, qint64 maxBytes);

}  // namespace tx
