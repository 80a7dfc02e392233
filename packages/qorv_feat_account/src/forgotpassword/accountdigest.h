#pragma once

#include <QString>

namespace qorv {

/// The digests that sign two requests of the account package: lower-case hexadecimal MD5 over
/// some of their fields followed by the constant shared with the back-end (setting
/// `account/digestConstant`); the reset's also names the current time slot (setting
/// `account/timeSlotMs`).
class AccountDigest
{
public:
    [[nodiscard]] static QString digestConstant();
    /// The time-slot length in milliseconds; at least 1.
    [[nodiscard]] static qint64 timeSlotMs();

    /// The sign-up's hashCode: MD5 of tax code, user name (the telephone number) and the constant.
    [[nodiscard]] static QString signUpHash(const QString &companyTaxCode, const QString &userName);
    /// The number of the time slot holding `msSinceEpoch`, in decimal.
    [[nodiscard]] static QString timeSlot(qint64 msSinceEpoch);
    /// The new-password request's hash: MD5 of user name, new password, time slot and the constant.
    [[nodiscard]] static QString resetHash(const QString &userName, const QString &newPassword, qint64 msSinceEpoch);
};

} // namespace qorv
