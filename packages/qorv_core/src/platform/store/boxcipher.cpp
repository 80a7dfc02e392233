/*
 * Seals and opens byte strings with AES-256-GCM through OpenSSL's EVP calls, keeping one private
 * copy of the key for the life of the object. A sealed value is laid out as nonce, ciphertext,
 * tag, and openIn() splits it at the same offsets that seal() wrote. One-off opens and Opener
 * share keyedContext() and openIn(); they differ in how long the context lives. Failures come back
 * as an empty optional, with no reason attached.
 */
#include "boxcipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace qorv {

namespace {
// Ties a context to its scope, so the early returns below release it without a cleanup path.
struct CtxFree
{
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char *bytes(QByteArrayView v)
{
    return reinterpret_cast<const unsigned char *>(v.data());
}
} // namespace

BoxCipher::BoxCipher(const QByteArray &key)
    : m_key(key)
{
    m_key.detach(); // our own copy, wiped on destruction
}

BoxCipher::~BoxCipher()
{
    // OPENSSL_cleanse is used because a plain memset on memory about to be freed may be optimised
    // away.
    if (!m_key.isEmpty())
        OPENSSL_cleanse(m_key.data(), size_t(m_key.size()));
}

bool BoxCipher::hasKey(const QByteArray &key) const
{
    // The size test comes first, so the comparison never reads past the shorter key. CRYPTO_memcmp
    // takes the same time wherever the first difference lies.
    return key.size() == m_key.size() && CRYPTO_memcmp(key.constData(), m_key.constData(), size_t(key.size())) == 0;
}

QByteArray BoxCipher::randomBytes(int n)
{
    QByteArray out(n, Qt::Uninitialized);
    // A failed generator gives an empty array, never the uninitialised bytes; seal() detects it by
    // the size.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), n) != 1)
        return {};
    return out;
}

std::optional<QByteArray> BoxCipher::seal(QByteArrayView plain, QByteArrayView aad) const
{
    if (!isValid())
        return std::nullopt;
    const QByteArray nonce = randomBytes(NonceSize);
    if (nonce.size() != NonceSize)
        return std::nullopt;
    Ctx ctx(EVP_CIPHER_CTX_new());
    // GCM setup goes in steps: the cipher first, then the nonce length, and only then the key and
    // nonce, which are read using that length.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(m_key), bytes(nonce)) != 1)
        return std::nullopt;
    int len = 0;
    // A null output pointer marks the input as associated data: it is authenticated but not stored
    // in the result, so open() must be given the same bytes.
    if (!aad.isEmpty() && EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) != 1)
        return std::nullopt;

    // GCM adds no padding, so the size is known ahead: 5 plain bytes give 12 + 5 + 16 = 33, with
    // the ciphertext at offset 12 and the tag at 17.
    QByteArray out(NonceSize + plain.size() + TagSize, Qt::Uninitialized);
    std::copy(nonce.begin(), nonce.end(), out.begin());
    auto *cipher = reinterpret_cast<unsigned char *>(out.data()) + NonceSize;
    int written = 0;
    if (!plain.isEmpty()) {
        if (EVP_EncryptUpdate(ctx.get(), cipher, &len, bytes(plain), int(plain.size())) != 1)
            return std::nullopt;
        written = len;
    }
    if (EVP_EncryptFinal_ex(ctx.get(), cipher + written, &len) != 1)
        return std::nullopt;
    written += len;
    // The tag exists only after the final step, so it is fetched last and written right behind the
    // ciphertext.
    if (written != plain.size() || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, cipher + written) != 1)
        return std::nullopt;
    return out;
}

namespace {
/// A decryption context with its cipher, nonce length and key set: each value sets its nonce.
Ctx keyedContext(const QByteArray &key)
{
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, BoxCipher::NonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), nullptr) != 1)
        return nullptr;
    return ctx;
}

std::optional<QByteArray> openIn(EVP_CIPHER_CTX *ctx, QByteArrayView sealed, QByteArrayView aad)
{
    constexpr int NonceSize = BoxCipher::NonceSize;
    constexpr int TagSize = BoxCipher::TagSize;
    // Callers have checked that sealed holds at least 28 bytes; with fewer, these slices would be
    // out of range.
    const QByteArrayView nonce = sealed.first(NonceSize);
    const QByteArrayView cipher = sealed.sliced(NonceSize, sealed.size() - NonceSize - TagSize);
    QByteArray tag = sealed.last(TagSize).toByteArray();

    // Null cipher and key keep those already set. Giving only a nonce starts a new message, which
    // is what lets one context open many values.
    if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, bytes(nonce)) != 1)
        return std::nullopt;
    int len = 0;
    if (!aad.isEmpty() && EVP_DecryptUpdate(ctx, nullptr, &len, bytes(aad), int(aad.size())) != 1)
        return std::nullopt;
    QByteArray out(cipher.size(), Qt::Uninitialized);
    auto *plain = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    if (!cipher.isEmpty()) {
        if (EVP_DecryptUpdate(ctx, plain, &len, bytes(cipher), int(cipher.size())) != 1)
            return std::nullopt;
        written = len;
    }
    // The expected tag has to be set before the final step compares it. Until that step succeeds,
    // the bytes in out are unverified and must not be returned.
    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1)
        return std::nullopt;
    // The tag is checked here: a wrong key or a changed byte fails.
    if (EVP_DecryptFinal_ex(ctx, plain + written, &len) != 1)
        return std::nullopt;
    return out;
}
} // namespace

std::optional<QByteArray> BoxCipher::open(QByteArrayView sealed, QByteArrayView aad) const
{
    // Exactly 28 bytes is a sealed empty value: it opens to an empty array, which differs from
    // nullopt.
    if (!isValid() || sealed.size() < NonceSize + TagSize)
        return std::nullopt;
    const Ctx ctx = keyedContext(m_key);
    if (!ctx)
        return std::nullopt;
    return openIn(ctx.get(), sealed, aad);
}

BoxCipher::Opener::Opener(const BoxCipher &cipher)
    : m_cipher(cipher)
{
}

BoxCipher::Opener::~Opener()
{
    EVP_CIPHER_CTX_free(m_ctx);
}

std::optional<QByteArray> BoxCipher::Opener::open(QByteArrayView sealed, QByteArrayView aad)
{
    if (!m_cipher.isValid() || sealed.size() < NonceSize + TagSize)
        return std::nullopt;
    // The context is made at the first open and kept for later ones; release() hands it to m_ctx,
    // which the destructor frees.
    if (!m_ctx) {
        m_ctx = keyedContext(m_cipher.m_key).release();
        if (!m_ctx)
            return std::nullopt;
    }
    auto opened = openIn(m_ctx, sealed, aad);
    if (!opened) {
        // A value that did not open leaves the context as it was then: the next one starts afresh.
        EVP_CIPHER_CTX_free(m_ctx);
        m_ctx = nullptr;
    }
    return opened;
}

} // namespace qorv
