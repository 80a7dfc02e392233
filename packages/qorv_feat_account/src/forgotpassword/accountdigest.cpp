/*
 * Joins the fields without separators, appends the constant read from the settings at that moment,
 * and hashes the result. The order of the parts is therefore part of the digest.
 */
#include "accountdigest.h"

#include "platform/settings/appsettings.h"
#include "utils/formatutils.h"

namespace qorv {

QString AccountDigest::digestConstant()
{
    return AppSettings::instance().text(QStringLiteral("account/digestConstant"));
}

qint64 AccountDigest::timeSlotMs()
{
    const qint64 ms = AppSettings::instance().value(QStringLiteral("account/timeSlotMs")).toLongLong();
    // A missing or broken setting must not divide by zero; the back-end then refuses the hash.
    return ms > 0 ? ms : 1;
}

QString AccountDigest::signUpHash(const QString &companyTaxCode, const QString &userName)
{
    return FormatUtils::converMd5(companyTaxCode + userName + digestConstant());
}

QString AccountDigest::timeSlot(qint64 msSinceEpoch)
{
    // Integer division: with a slot of 30000 ms, every time from 60000 to 89999 gives "2".
    return QString::number(msSinceEpoch / timeSlotMs());
}

QString AccountDigest::resetHash(const QString &userName, const QString &newPassword, qint64 msSinceEpoch)
{
    return FormatUtils::converMd5(userName + newPassword + timeSlot(msSinceEpoch) + digestConstant());
}

} // namespace qorv
