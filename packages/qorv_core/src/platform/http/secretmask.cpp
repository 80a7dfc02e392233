#include "secretmask.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qorv {

bool SecretMask::isSecretName(const QString &name)
{
    if (name.contains(QLatin1String("password"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("token"), Qt::CaseInsensitive))
        return true;
    static const char *const exact[]
        = {"Authorization", "otp", "hash", "hashCode", "jwt", "secret", "billexaPass", "id_token"};
    for (const char *e : exact) {
        if (name.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString SecretMask::maskAuthorization(const QString &value)
{
    const QString v = value.trimmed();
    const qsizetype blank = v.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return Mask;
    return v.left(blank) + QLatin1Char(' ') + Mask;
}

QString SecretMask::maskHeader(const QString &name, const QString &value)
{
    if (name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Proxy-Authorization"), Qt::CaseInsensitive) == 0)
        return maskAuthorization(value);
    return isSecretName(name) ? Mask : value;
}

QJsonValue SecretMask::maskJson(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (isSecretName(it.key()))
                it.value() = Mask;
            else if (it.value().isObject() || it.value().isArray())
                it.value() = maskJson(it.value());
        }
        return o;
    }
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QJsonValue e = a.at(i);
            if (e.isObject() || e.isArray())
                a.replace(i, maskJson(e));
        }
        return a;
    }
    return value;
}

QUrl SecretMask::maskUrl(const QUrl &url)
{
    QUrl out = url;
    if (!out.password().isEmpty())
        out.setPassword(Mask);
    if (!out.hasQuery())
        return out;
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    QByteArrayList items = query.split('&');
    bool changed = false;
    for (QByteArray &item : items) {
        const qsizetype eq = item.indexOf('=');
        const QByteArray key = eq < 0 ? item : item.left(eq);
        if (isSecretName(QString::fromUtf8(QByteArray::fromPercentEncoding(key)))) {
            item = key + "=***";
            changed = true;
        }
    }
    if (changed)
        out.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    return out;
}

} // namespace qorv
