#pragma once

#include <QJsonValue>
#include <QString>
#include <QUrl>

namespace qorv {

/// The one rule for keeping credentials out of logs and messages. A name is secret when, letter
/// case ignored, it contains "password" or "token", or equals Authorization, otp, hash, hashCode,
/// jwt, secret, billexaPass or id_token; its value is shown as "***". The "Authorization" header
/// keeps its scheme ("Bearer ***").
class SecretMask
{
public:
    static inline const QString Mask = QStringLiteral("***");

    [[nodiscard]] static bool isSecretName(const QString &name);
    /// "Bearer abc" -> "Bearer ***"; a value without a blank -> "***".
    [[nodiscard]] static QString maskAuthorization(const QString &value);
    /// A header value as it may be shown.
    [[nodiscard]] static QString maskHeader(const QString &name, const QString &value);
    /// A copy in which the value of every secret member, at any depth, is "***".
    [[nodiscard]] static QJsonValue maskJson(const QJsonValue &value);
    /// A copy with the values of secret query parameters and any user-info password replaced.
    [[nodiscard]] static QUrl maskUrl(const QUrl &url);
};

} // namespace qorv
