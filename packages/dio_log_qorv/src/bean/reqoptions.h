#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace qorv {

/// A recorded request, credentials masked.
struct ReqOptions
{
    qint64 id = 0;         ///< the exchange's identity (the request's unique id)
    QString url;           ///< the complete address with its (masked) query, as sent
    QString method;        ///< "GET", "POST", "PUT", "DELETE"
    QDateTime requestTime; ///< when the request reached the interceptor
    QVariantMap params;    ///< the query parameters, masked
    QVariant data;         ///< the body: a JSON value (maps and lists), a LogFormData, or none
    QVariantMap headers;   ///< name -> value text, masked
};

} // namespace qorv
