#pragma once

#include <QJsonValue>
#include <QString>
#include <QUrl>

namespace qorv {

/// The one rule for keeping credentials out of logs and messages. A name is secret when, letter
/// case ignored, it contains "password", "token", "apikey", "api-key" or "api_key", or equals
/// Authorization, otp, hash, hashCode, jwt, secret, billexaPass or id_token; its value is shown as
/// "***". The "Authorization" header keeps its scheme ("Bearer ***"); cookies keep their names.
class SecretMask
{
public:
    static inline const QString Mask = QStringLiteral("***");

    [[nodiscard]] static bool isSecretName(const QString &name);
    /// "Bearer abc" -> "Bearer ***" (a blank or a tab after the scheme); anything else -> "***".
    [[nodiscard]] static QString maskAuthorization(const QString &value);
    /// "a=1; b=2" -> "a=***; b=***" (Cookie); "s=1; Path=/" -> "s=***; Path=/" (Set-Cookie).
    [[nodiscard]] static QString maskCookie(const QString &value, bool setCookie);
    /// A header value as it may be shown: by its name, and the rest as text (maskText).
    [[nodiscard]] static QString maskHeader(const QString &name, const QString &value);
    /// A copy in which the value of every secret member, at any depth, is "***", and every
    /// string is masked as text.
    [[nodiscard]] static QJsonValue maskJson(const QJsonValue &value);
    /// Any text (an HTML page, plain text, broken JSON, a form) with the value of every key/value
    /// pair whose key is a secret name masked ("password=***", "\"token\":\"***\"",
    /// "token: ***", "<otp>***</otp>"), and every "Bearer <token>" made "Bearer ***".
    [[nodiscard]] static QString maskText(const QString &text);
    /// A copy with the values of secret query parameters and any user-info password replaced.
    [[nodiscard]] static QUrl maskUrl(const QUrl &url);
};

} // namespace qorv
