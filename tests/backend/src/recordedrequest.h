#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

namespace qorv::backend {

/// One HTTP request as the stand-in back-end received it, kept for tests to inspect.
struct RecordedRequest
{
    QByteArray method; ///< upper case: "GET", "POST", "PUT", "DELETE", ...
    QString path;      ///< decoded path, without the query
    QUrlQuery query;   ///< the query as sent; read values through queryValue()
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// The path as sent, percent-encoded: tells "%2F" inside a segment from a "/".
    QString encodedPath;

    /// The value of a header, looked up without regard to case; empty when absent.
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
    [[nodiscard]] bool hasHeader(const QByteArray &name) const;
    /// A query value, percent-decoded; empty when absent.
    [[nodiscard]] QString queryValue(const QString &key) const;
    [[nodiscard]] bool hasQueryItem(const QString &key) const;
    /// Query keys in the order they were sent.
    [[nodiscard]] QStringList queryKeys() const;
    /// The body decoded as JSON; undefined when it is empty or not JSON.
    [[nodiscard]] QJsonValue json() const;
    /// The body as a JSON object; empty when it is not one.
    [[nodiscard]] QJsonObject jsonObject() const;
    /// The token of an "Authorization: Bearer <token>" header; empty otherwise.
    [[nodiscard]] QString bearerToken() const;
};

} // namespace qorv::backend
