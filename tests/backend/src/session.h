#pragma once

#include <QString>

namespace qorv::backend {

/// A login issued by authenticate: which user, logged into which store, holds the token.
struct Session
{
    QString token;
    qint64 userId = 0;
    qint64 companyId = 0;
};

} // namespace qorv::backend
