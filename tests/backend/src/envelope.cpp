/*
 * Builds the JSON bodies that endpoints answer with, as functions that keep no state. The success
 * form with a message entry is the plain success form with its message array overwritten, while a
 * refusal and a page are built on their own. HTTP errors take a different shape, whose error text
 * comes from the status table at the end and whose time is passed in by the caller.
 */
#include "envelope.h"

namespace qorv::backend {

QJsonObject Envelope::ok(const QJsonValue &data, const QString &reason)
{
    QJsonObject o{{"message", QJsonArray()}, {"reason", reason}, {"status", true}};
    // Undefined means no data key at all, while a JSON null is kept, so a caller can answer null
    // data on purpose.
    if (!data.isUndefined())
        o.insert(QStringLiteral("data"), data);
    return o;
}

QJsonObject Envelope::done(const QJsonValue &data, const QString &message)
{
    QJsonObject o = ok(data, message);
    // Inserting an existing key replaces it, so the empty array from ok() gives way to this one
    // entry.
    o.insert(QStringLiteral("message"), QJsonArray{QJsonObject{{"code", "SUCCESS"}, {"message", message}}});
    return o;
}

QJsonObject Envelope::refused(const QString &reason, const QString &code, const QJsonValue &data)
{
    QJsonArray messages;
    if (!code.isEmpty())
        messages.append(QJsonObject{{"code", code}, {"message", reason}});
    QJsonObject o{{"message", messages}, {"reason", reason}, {"status", false}};
    if (!data.isUndefined())
        o.insert(QStringLiteral("data"), data);
    return o;
}

QJsonObject Envelope::page(const QJsonArray &data, qint64 count)
{
    return QJsonObject{
        {"message", QJsonArray()}, {"reason", success()}, {"status", true}, {"data", data}, {"count", count}};
}

QJsonObject Envelope::httpError(int status, const QString &message, const QString &path, const QDateTime &now)
{
    return QJsonObject{
        {"timestamp", now.toUTC().toString(Qt::ISODateWithMs)},
        {"status", status},
        {"error", QString::fromLatin1(reasonPhrase(status))},
        {"message", message},
        {"path", path},
    };
}

Reply Envelope::httpErrorReply(int status, const QString &message, const QString &path, const QDateTime &now)
{
    return Reply::json(httpError(status, message, path, now), status);
}

QByteArray Envelope::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    // Codes outside the table fall back by range: 418 gives "Client Error", 599 gives "Server
    // Error" and 206 gives "Status".
    default: return status >= 500 ? "Server Error" : status >= 400 ? "Client Error" : "Status";
    }
}

} // namespace qorv::backend
