#pragma once
// Blocking network routines of the shell: the connectivity probe and a plain HTTP(S) GET.
// Both run on the GUI thread; user input waits while they do.
#include <QByteArray>
#include <QString>

class QNetworkReply;
class QNetworkRequest;

namespace tx {

// Time-outs of the network routines. Tests shorten them.
struct NetworkTimeouts {
    int probeMs = 2000;     // TCP connect of the connectivity probe
    int requestMs = 20000;  // a request that receives nothing for this long fails
};
NetworkTimeouts& networkTimeouts();

// Opens a TCP connection to `hostAndPort` ("host:port"; port 80 when omitted) and closes
// it at once; false on any failure or when the connect takes longer than the probe time-out.
bool IsInternetAvailable(const QString& hostAndPort);

// One GET (file://, http://, or https:// with TLS 1.2 or newer), redirects followed. An
// HTTP error status, a TLS or connection failure, a redirect loop or a time-out throws
// std::runtime_error whose message names the address and the problem.
QByteArray HttpGetBytes(const QString& url);
QString HttpGetString(const QString& url);

// A GET request with the rules above: TLS 1.2 or newer, safe redirects, the time-out.
QNetworkRequest getRequest(const QString& url);

// Why a finished reply failed, naming the address; empty when it succeeded.
QString replyFailure(QNetworkReply& reply);

}  // namespace tx
