#pragma once
// Ed25519 detached signatures of downloaded files.
#include <QByteArray>
#include <QString>

namespace tx {

// True when `signature` (64 bytes) is a valid Ed25519 signature of `data` made with the
// private half of `publicKeyHex` (32 bytes as 64 hexadecimal digits). A malformed key or
// signature gives false.
bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QString& publicKeyHex);

}  // namespace tx
