#pragma once

#include "reply.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace qorv::backend {

/// The back-end's answer shapes: the single-record envelope {message, reason, status, data}, the
/// page envelope {message, status, data, count}, and the error body of a refused HTTP request.
class Envelope
{
public:
    /// Status true; `data` undefined leaves the key out.
    [[nodiscard]] static QJsonObject ok(const QJsonValue &data, const QString &reason = success());
    /// Status true with one message entry {code: "SUCCESS", message} (what the bill endpoints
    /// answer, and the client joins into its snack bar); `data` undefined leaves the key out.
    [[nodiscard]] static QJsonObject done(const QJsonValue &data, const QString &message);
    /// Status false with a reason and, when `code` is given, one message entry {code, message}.
    [[nodiscard]] static QJsonObject refused(
        const QString &reason, const QString &code = {}, const QJsonValue &data = QJsonValue(QJsonValue::Undefined));
    /// A page of records with the total over all pages.
    [[nodiscard]] static QJsonObject page(const QJsonArray &data, qint64 count);
    /// The body the server sends with a non-2xx status: {timestamp, status, error, message, path}.
    [[nodiscard]] static QJsonObject httpError(
        int status, const QString &message, const QString &path, const QDateTime &now);
    /// An error answer with that body.
    [[nodiscard]] static Reply httpErrorReply(
        int status, const QString &message, const QString &path, const QDateTime &now);
    /// The standard reason phrase of an HTTP status ("Not Found").
    [[nodiscard]] static QByteArray reasonPhrase(int status);

    [[nodiscard]] static QString success() { return QStringLiteral("Thành công"); }
};

} // namespace qorv::backend
