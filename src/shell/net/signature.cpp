#include "shell/net/signature.h"

#include <openssl/evp.h>

#include <memory>

namespace tx {
namespace {

constexpr int kPublicKeyBytes = 32;
constexpr int kSignatureBytes = 64;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QString& publicKeyHex) {
    const QByteArray hex = publicKeyHex.trimmed().toLatin1();
    const QByteArray key = QByteArray::fromHex(hex);
    if (hex.size() != 2 * kPublicKeyBytes || key.size() != kPublicKeyBytes || signature.size() != kSignatureBytes)
        return false;
    const std::unique_ptr<EVP_PKEY, KeyFree> publicKey(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), kPublicKeyBytes));
    const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!publicKey || !context) return false;
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1) return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<std::size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<std::size_t>(data.size())) == 1;
}

}  // namespace tx
