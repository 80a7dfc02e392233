#pragma once

#include <QDateTime>
#include <QVariant>
#include <QVariantMap>

namespace qorv {

/// A recorded response, credentials masked.
struct ResOptions
{
    qint64 id = 0;
    QVariant data;      ///< the decoded body (JSON value or text), masked; none when empty
    int statusCode = 0; ///< 0 when the response carried none
    QDateTime responseTime;
    qint64 duration = 0; ///< whole ms from the pooled request's time; set by the pool
    QVariantMap headers; ///< name -> QStringList of values
};

} // namespace qorv
