#pragma once

#include <QString>
#include <QStringList>

namespace qorv {

/// Keys of the session values: the application box's and the secure store's.
struct SessionKeys
{
    // The application box.
    static inline const QString token = QStringLiteral("key_token");
    static inline const QString comId = QStringLiteral("key_com_id");
    static inline const QString refId = QStringLiteral("key_ref_id");
    static inline const QString shiftManagement = QStringLiteral("key_shift_management");
    static inline const QString ownerId = QStringLiteral("key_owner_id");
    static inline const QString permissionList = QStringLiteral("key_permission_list");
    static inline const QString lastCompany = QStringLiteral("key_last_company");
    static inline const QString lastUser = QStringLiteral("key_last_user");
    /// The spelling is the stored key's own.
    static inline const QString loginFirstTime = QStringLiteral("key_login_firsttime_sesion");
    static inline const QString buyerDefaultId = QStringLiteral("key_buyer_default_id");
    /// The name given to this machine (device-name page, home screen's device check).
    static inline const QString deviceName = QStringLiteral("key_device_name");

    /// The values of one login: when one of them cannot be read back, the session is over.
    static QStringList sessionValues()
    {
        return {token, comId, refId, shiftManagement, ownerId, permissionList, lastCompany, lastUser, loginFirstTime};
    }

    // The secure store.
    static inline const QString loginUserName = QStringLiteral("key_login_user_name");
    static inline const QString loginPassword = QStringLiteral("key_login_password");
};

} // namespace qorv
