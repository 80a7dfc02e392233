/*
 * Looks up headers, query items and the JSON body of one recorded request, where a missing or
 * unreadable item gives an empty, false or undefined answer instead of an error; bearerToken()
 * builds on header() and jsonObject() on json().
 */
#include "recordedrequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace qorv::backend {

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    // The first match wins when a header was sent twice.
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    // Tells an absent header from one sent empty, which header() answers alike.
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString RecordedRequest::queryValue(const QString &key) const
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

bool RecordedRequest::hasQueryItem(const QString &key) const
{
    return query.hasQueryItem(key);
}

QStringList RecordedRequest::queryKeys() const
{
    QStringList keys;
    // A key sent twice is listed twice.
    for (const auto &item : query.queryItems(QUrl::FullyDecoded))
        keys << item.first;
    return keys;
}

QJsonValue RecordedRequest::json() const
{
    if (body.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject RecordedRequest::jsonObject() const
{
    return json().toObject();
}

QString RecordedRequest::bearerToken() const
{
    const QByteArray value = header("Authorization").trimmed();
    // The scheme is matched with its case and its space: "bearer abc" gives an empty token, and so
    // does "Bearer" alone.
    static const QByteArray prefix("Bearer ");
    if (!value.startsWith(prefix))
        return {};
    return QString::fromUtf8(value.mid(prefix.size()).trimmed());
}

} // namespace qorv::backend
