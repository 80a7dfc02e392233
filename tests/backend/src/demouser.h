#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qorv::backend {

/// A user account of the demo store. The password is kept as given: this is a stand-in.
struct DemoUser
{
    qint64 id = 0;
    QString username;
    QString password;
    QString fullName;
    QString role;
    bool activate = true;
    QList<qint64> companyIds; ///< the stores the user may log into; the first is the user's own
    QStringList permissions;  ///< granted permission codes

    [[nodiscard]] bool belongsTo(qint64 companyId) const { return companyIds.contains(companyId); }
};

} // namespace qorv::backend
