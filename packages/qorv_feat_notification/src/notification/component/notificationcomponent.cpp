/*
 * Turns the raw fields of a notification into what a row shows. A subject is matched exactly to a
 * translation key and an icon name, and a creation time becomes a translated age in its largest
 * whole unit. Nothing is stored; the overload without a moment just reads the process clock and
 * hands it on.
 */
#include "notificationcomponent.h"

#include "platform/clock/clock.h"
#include "platform/tr/tr.h"
#include "utils/dateutils.h"

namespace qorv {

QString NotificationComponent::translateTitle(const QString &subject)
{
    if (subject == QLatin1String("PROCESSING"))
        return QStringLiteral("notification_processing");
    if (subject == QLatin1String("PROCESSED"))
        return QStringLiteral("notification_processed");
    if (subject == QLatin1String("CANCEL"))
        return QStringLiteral("notification_cancel");
    return {};
}

QString NotificationComponent::iconName(const QString &subject)
{
    if (subject == QLatin1String("PROCESSING"))
        return QStringLiteral("processing");
    if (subject == QLatin1String("PROCESSED"))
        return QStringLiteral("processed");
    if (subject == QLatin1String("CANCEL"))
        return QStringLiteral("cancel");
    return QStringLiteral("Layer_1");
}

QString NotificationComponent::convertDatetime(const QString &createTime, const QDateTime &now)
{
    const QDateTime created = convertStringToDate(createTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!created.isValid())
        return {};
    // Whole units, truncated toward zero, as the elapsed microseconds divide.
    const qint64 micros = created.msecsTo(now) * 1000;
    const qint64 days = micros / (86400LL * 1000000);
    const qint64 hours = micros / (3600LL * 1000000);
    const qint64 minutes = micros / (60LL * 1000000);
    const qint64 seconds = micros / 1000000;
    const auto text
        = [](qint64 n, const char *key) { return QString::number(n) + QLatin1Char(' ') + tr_(QLatin1String(key)); };
    // Units are tried from the largest down: 119 minutes give days 0 and hours 1, so the text says
    // one hour and the minutes are not looked at.
    if (days >= 1)
        return text(days, "notification_daysAgo");
    if (hours >= 1)
        return text(hours, "notification_hoursAgo");
    if (minutes >= 1)
        return text(minutes, "notification_minutesAgo");
    // Negative ages fail the three tests above and end here too: a time one minute ahead gives
    // seconds -60.
    if (seconds < 1)
        return tr_(QStringLiteral("notification_justNow"));
    return text(seconds, "notification_secondsAgo");
}

QString NotificationComponent::convertDatetime(const QString &createTime)
{
    return convertDatetime(createTime, Clock::instance().now());
}

} // namespace qorv
