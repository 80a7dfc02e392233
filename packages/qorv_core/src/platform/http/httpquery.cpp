/*
 * Turns a JSON object into the query part of an address. Each value becomes text first and is
 * percent-encoded afterwards, so the separators added between pairs are the only bare "&" and "="
 * in the result. The finished pairs are then joined to whatever query the address already holds.
 */
#include "httpquery.h"

#include "platform/record/jsonwriter.h"

#include <QJsonArray>

#include <cmath>

namespace qorv {

namespace {
void appendPair(QByteArray &out, const QString &key, const QJsonValue &value)
{
    // Even an empty key and value leave "=" in the buffer, so it is empty only before the first
    // pair.
    if (!out.isEmpty())
        out.append('&');
    out.append(HttpQuery::percentEncode(key));
    out.append('=');
    out.append(HttpQuery::percentEncode(HttpQuery::valueText(value)));
}
} // namespace

QByteArray HttpQuery::percentEncode(const QString &text)
{
    // QByteArray::toPercentEncoding leaves exactly the unreserved characters alone.
    return text.toUtf8().toPercentEncoding();
}

QString HttpQuery::valueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return {};
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // The bound keeps the cast inside the qint64 range, which ends near 9.22e18. The integer
        // is then read from the JSON value itself, since a double cannot hold every whole number
        // above 2^53. So 3.0 gives "3", while 1e19 takes the branch below and gives "1e+19".
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18)
            return QString::number(value.toInteger(qint64(d)));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Array:
    case QJsonValue::Object: {
        JsonWriter w;
        w.value(value);
        return QString::fromUtf8(w.take());
    }
    }
    return {};
}

QByteArray HttpQuery::encode(const QJsonObject &params)
{
    QByteArray out;
    for (auto it = params.begin(); it != params.end(); ++it) {
        const QJsonValue v = it.value();
        if (v.isArray()) {
            const QJsonArray list = v.toArray();
            // Only the outer list is spread: [1,[2,3]] under "a" gives a=1&a=%5B2%2C3%5D, the
            // inner list going out as JSON text.
            for (const QJsonValue &e : list)
                appendPair(out, it.key(), e);
        } else {
            appendPair(out, it.key(), v);
        }
    }
    return out;
}

QUrl HttpQuery::withParams(const QUrl &url, const QJsonObject &params)
{
    const QByteArray extra = encode(params);
    // Also true when the parameters hold nothing but empty lists; the address then gains no stray
    // "?" or "&".
    if (extra.isEmpty())
        return url;
    QUrl out = url;
    QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    if (!query.isEmpty())
        query.append('&');
    query.append(extra);
    out.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return out;
}

} // namespace qorv
