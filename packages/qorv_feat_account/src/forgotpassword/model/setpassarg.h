#pragma once

#include <QMetaType>
#include <QString>

namespace qorv {

/// The route argument of "/change_password": the account and the code it verified.
struct SetPassArg
{
    QString userName;
    QString otp;
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::SetPassArg)
