#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qorv {

/// Rules of the store configuration that the page and the e-invoice link share: the sales-invoice
/// test of a pattern, how a pattern is shown and chosen, the invoice type a pattern forces, and
/// the stored form of the e-invoice password (AES-128-CBC, PKCS#7, base64) under the key text and
/// IV text of the installation settings ("einvoice/keyText", "einvoice/ivText").
class ConfigUtils
{
public:
    /// A sales-invoice pattern: contains "KPTQ", "BLP" or "GTTT", or starts with "2".
    [[nodiscard]] static bool isSaleInv(const QString &pattern);
    /// The pattern as the page shows it: whole, unless its last "|"-piece is blank, then its first
    /// piece trimmed ("1C23TAA|" shows as "1C23TAA").
    [[nodiscard]] static QString patternString(const QString &pattern);
    /// Whether `candidate` is the chosen pattern: equal to the first "|"-piece of `chosen`, trimmed.
    [[nodiscard]] static bool isPatternSelect(const QString &candidate, const QString &chosen);
    /// The invoice type after the pattern rule: 0 for a pattern starting with "2"; the session's
    /// type for an empty pattern; otherwise 1 or 2 stay and anything else becomes 1.
    [[nodiscard]] static int invoiceTypeForPattern(
        const QString &pattern, int currentType, std::optional<int> sessionType);

    /// The stored form of a password; nothing for an empty text or when encryption fails.
    [[nodiscard]] static std::optional<QString> encryptPassword(const QString &password);
    /// The password of a stored form; empty for nothing, an empty text, a text that is not
    /// base64 or one that does not decrypt.
    [[nodiscard]] static QString decryptPassword(const std::optional<QString> &stored);

    /// Test hook: forget the key and vector built at first use, so new settings take effect.
    static void resetCipher();
};

} // namespace qorv
