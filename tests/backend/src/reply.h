#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>

namespace qorv::backend {

/// The answer a built-in endpoint gives: status, body and content type.
struct Reply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;

    /// A JSON answer (object or array).
    [[nodiscard]] static Reply json(const QJsonValue &value, int status = 200);
};

} // namespace qorv::backend
