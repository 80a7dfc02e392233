#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

struct evp_cipher_ctx_st;

namespace qorv {

/// AES-256-GCM sealing of box values: nonce (12 random bytes, new for every value) + ciphertext
/// + authentication tag (16 bytes). Opening checks the tag, so a wrong key or changed bytes give
/// nothing rather than garbage. The associated data binds a value to its box and key.
class BoxCipher
{
public:
    static constexpr int KeySize = 32;
    static constexpr int NonceSize = 12;
    static constexpr int TagSize = 16;

    /// `key` must hold KeySize bytes (isValid() tells).
    explicit BoxCipher(const QByteArray &key);
    ~BoxCipher();
    BoxCipher(const BoxCipher &) = delete;
    BoxCipher &operator=(const BoxCipher &) = delete;

    [[nodiscard]] bool isValid() const { return m_key.size() == KeySize; }
    [[nodiscard]] bool hasKey(const QByteArray &key) const;

    [[nodiscard]] std::optional<QByteArray> seal(QByteArrayView plain, QByteArrayView aad) const;
    [[nodiscard]] std::optional<QByteArray> open(QByteArrayView sealed, QByteArrayView aad) const;

    /// Cryptographically random bytes (OpenSSL); empty when the generator fails.
    static QByteArray randomBytes(int n);

    /// Opens many values as open() does, with one context whose key is set up once (a box opens
    /// every value at its first use). Lives no longer than its cipher.
    class Opener
    {
    public:
        explicit Opener(const BoxCipher &cipher);
        ~Opener();
        Opener(const Opener &) = delete;
        Opener &operator=(const Opener &) = delete;

        [[nodiscard]] std::optional<QByteArray> open(QByteArrayView sealed, QByteArrayView aad);

    private:
        const BoxCipher &m_cipher;
        evp_cipher_ctx_st *m_ctx = nullptr;
    };

private:
    QByteArray m_key;
};

} // namespace qorv
