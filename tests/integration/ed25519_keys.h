/*
 * Generates an Ed25519 key pair in memory with OpenSSL and signs test data with it. The
 * constructor either fills the one shared key or throws, so both methods can rely on it. A test
 * passes the public half on as hexadecimal text and serves the signature as raw bytes.
 */
#pragma once
// A fresh Ed25519 key pair for the signature tests, and signing with it.
#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace tx::test {

class Ed25519KeyPair {
public:
    Ed25519KeyPair() {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
        // OpenSSL hands the new key back through a plain pointer; key_ takes ownership once
        // generation has succeeded.
        EVP_PKEY* key = nullptr;
        if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &key) != 1)
            throw std::runtime_error("cannot generate an Ed25519 key");
        key_.reset(key);
    }

    // The public key as 64 hexadecimal digits, as the build settings hold it.
    QString publicKeyHex() const {
        unsigned char raw[32];
        std::size_t length = sizeof raw;
        EVP_PKEY_get_raw_public_key(key_.get(), raw, &length);
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(length)).toHex());
    }

    // The 64-byte detached signature of `data`.
    QByteArray sign(const QByteArray& data) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        unsigned char signature[64];
        std::size_t length = sizeof signature;
        // The digest argument stays null because Ed25519 does its own hashing, and the data goes
        // in with one call because the algorithm has no incremental update.
        if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
            EVP_DigestSign(context.get(), signature, &length, reinterpret_cast<const unsigned char*>(data.constData()),
                           static_cast<std::size_t>(data.size())) != 1)
            throw std::runtime_error("cannot sign");
        return QByteArray(reinterpret_cast<const char*>(signature), static_cast<qsizetype>(length));
    }

private:
    // The deleter is a function pointer, so it must be given even while the pointer is still null.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, EVP_PKEY_free};
};

}  // namespace tx::test
