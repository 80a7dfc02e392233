/*
 * Applies the text rules for invoice patterns and converts the e-invoice password to and from its
 * stored form. Both password directions run through one AES helper, which takes its key and vector
 * from a process-wide cache filled from the settings at first use. Failures come back as an empty
 * result instead of an exception, and a text that does not decrypt reads as an empty password.
 */
#include "configutils.h"

#include "platform/settings/appsettings.h"
#include "storeconfig/storesettingslog.h"

#include <openssl/evp.h>

#include <memory>

namespace qorv {

namespace {

constexpr int kAesBlock = 16;

/// The key and vector of the run, built from the settings at first use.
struct CipherKey
{
    QByteArray key;
    QByteArray iv;
    bool loaded = false;

    // Sizes are counted in UTF-8 bytes, so a 16-character text with one two-byte letter gives 17
    // and is refused.
    [[nodiscard]] bool valid() const { return key.size() == kAesBlock && iv.size() == kAesBlock; }
};

CipherKey &storedKey()
{
    static CipherKey k;
    return k;
}

const CipherKey &cipherKey()
{
    CipherKey &k = storedKey();
    // The flag is set even when the key is unusable, so the warning is logged once and later
    // settings are ignored until resetCipher().
    if (!k.loaded) {
        k.key = AppSettings::instance().text(QStringLiteral("einvoice/keyText")).toUtf8();
        k.iv = AppSettings::instance().text(QStringLiteral("einvoice/ivText")).toUtf8();
        k.loaded = true;
        if (!k.valid())
            qCWarning(lcStoreSettings) << "the e-invoice key or IV setting is not 16 bytes: passwords cannot be stored";
    }
    return k;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<QByteArray> aes128Cbc(const QByteArray &input, bool encrypt)
{
    const CipherKey &k = cipherKey();
    if (!k.valid())
        return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return std::nullopt;
    const auto *key = reinterpret_cast<const unsigned char *>(k.key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(k.iv.constData());
    // PKCS#7 padding is the EVP default.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of input encrypt to 32, 5
    // bytes to 16.
    QByteArray out(input.size() + kAesBlock, Qt::Uninitialized);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
            reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()))
        != 1)
        return std::nullopt;
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + written, &last) != 1)
        return std::nullopt; // wrong padding: not a password of this key
    out.resize(written + last);
    return out;
}

} // namespace

bool ConfigUtils::isSaleInv(const QString &pattern)
{
    return pattern.contains(QLatin1String("KPTQ")) || pattern.contains(QLatin1String("BLP"))
        || pattern.contains(QLatin1String("GTTT")) || pattern.startsWith(QLatin1Char('2'));
}

QString ConfigUtils::patternString(const QString &pattern)
{
    // split() returns at least one piece even for an empty text, so last() and first() are valid;
    // "1|C23TAA" ends in a filled piece and stays whole.
    const QStringList pieces = pattern.split(QLatin1Char('|'));
    if (!pieces.last().trimmed().isEmpty())
        return pattern;
    return pieces.first().trimmed();
}

bool ConfigUtils::isPatternSelect(const QString &candidate, const QString &chosen)
{
    return candidate == chosen.split(QLatin1Char('|')).first().trimmed();
}

int ConfigUtils::invoiceTypeForPattern(const QString &pattern, int currentType, std::optional<int> sessionType)
{
    if (pattern.startsWith(QLatin1Char('2')))
        return 0;
    if (pattern.isEmpty())
        return sessionType.value_or(0);
    // A type of 0 left from a pattern starting with "2" becomes 1 here, while 2 is kept.
    return currentType == 1 || currentType == 2 ? currentType : 1;
}

std::optional<QString> ConfigUtils::encryptPassword(const QString &password)
{
    if (password.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> sealed = aes128Cbc(password.toUtf8(), true);
    if (!sealed) {
        qCWarning(lcStoreSettings) << "the e-invoice password could not be encrypted; it is not stored";
        return std::nullopt;
    }
    return QString::fromLatin1(sealed->toBase64());
}

QString ConfigUtils::decryptPassword(const std::optional<QString> &stored)
{
    if (!stored || stored->isEmpty())
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(stored->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // CBC output is whole 16-byte blocks, so a decoded length such as 20 cannot be a stored
    // password.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % kAesBlock != 0)
        return {};
    const std::optional<QByteArray> plain = aes128Cbc(decoded.decoded, false);
    if (!plain)
        return {};
    // Malformed UTF-8 reads with replacement characters.
    return QString::fromUtf8(*plain);
}

void ConfigUtils::resetCipher()
{
    storedKey() = CipherKey();
}

} // namespace qorv
