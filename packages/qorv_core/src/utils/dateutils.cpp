/*
 * Reads date texts into QDateTime values, writes dates back in a requested pattern, and labels
 * days relative to the current time. Pattern-based conversions meet in convertStringToDate and
 * convertDateToString, which share one fixed locale, while changeDateString reads through the more
 * lenient parseIso. An invalid QDateTime carries a failed read from the parsing step to the caller
 * that writes the text. The relative labels take the present from Clock, and convertDateVN hands
 * older days to changeDateString.
 */
#include "dateutils.h"

#include "platform/clock/clock.h"
#include "platform/tr/tr.h"

#include <QLocale>
#include <QRegularExpression>

namespace qorv {

namespace {

const QLocale &vietnamese()
{
    // Built on the first call and then shared; naming the locale keeps results independent of the
    // system's language settings.
    static const QLocale locale(QLocale::Vietnamese, QLocale::Vietnam);
    return locale;
}

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// The ISO-8601 forms a date text may take: date with or without "-", an optional time after a
// space or "T" (":" optional, fraction after "." or ","), and an optional "Z" or offset.
QDateTime parseIso(const QString &text)
{
    // The zone group sits inside the time group, so a date followed directly by a zone does not
    // match. For 20240305 the year first takes 202403, then backs off to 2024 so that month and
    // day get two digits each.
    static const QRegularExpression re(QStringLiteral("\\A([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)"
                                                      "(?:[ T](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
                                                      "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?\\z"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int msec = 0;
    // Padding before the cut makes the fraction milliseconds: "5" becomes 500, and "123456" is cut
    // to 123.
    if (m.hasCaptured(7))
        msec = (m.captured(7) + QStringLiteral("000")).left(3).toInt();
    // Missing time groups read as 0, so a bare date means midnight.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), msec);
    if (!date.isValid() || !time.isValid())
        return {};
    // Without a zone the fields are taken as local time, so the written day is the one in the
    // text.
    if (!m.hasCaptured(8))
        return QDateTime(date, time);
    int offsetSeconds = 0;
    if (m.hasCaptured(9)) {
        offsetSeconds = (m.captured(10).toInt() * 60 + m.captured(11).toInt()) * 60;
        if (m.captured(9) == QLatin1String("-"))
            offsetSeconds = -offsetSeconds;
    }
    // Moving to UTC can change the day: 2024-03-05T01:00+07:00 becomes 18:00 on 4 March. "Z"
    // leaves the offset at 0.
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toUTC();
}

} // namespace

QDateTime convertStringToDate(const QString &text, const QString &pattern)
{
    return vietnamese().toDateTime(text, pattern);
}

QString convertDateToString(const QDateTime &date, const QString &pattern)
{
    return vietnamese().toString(date, pattern);
}

QString convertDateToString(const QDate &date, const QString &pattern)
{
    return vietnamese().toString(date, pattern);
}

QString formatDateTimeToString(const QDateTime &date)
{
    return convertDateToString(date, QStringLiteral("dd/MM/yyyy"));
}

QString formatDateTimeToString(const QDate &date)
{
    return convertDateToString(date, QStringLiteral("dd/MM/yyyy"));
}

QString convertDateToStringDefault(const QDateTime &date)
{
    return convertDateToString(date, QStringLiteral("yyyy-MM-dd"));
}

QString convertDateTimeToStringBE(const QDateTime &date, const QString &pattern)
{
    if (!date.isValid())
        return {};
    return convertDateToString(date, pattern);
}

QString formatDateTimeToStringBE(const QDateTime &date)
{
    return convertDateTimeToStringBE(date, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString convertPattern1ToPatternDefault(const QString &text)
{
    return convertPatternDefaultToPatternOther(text, QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy-MM-dd"));
}

QString convertPatternDefaultToPattern1(const QString &text)
{
    return convertPatternDefaultToPatternOther(text);
}

QString convertPatternDefaultToPatternOther(const QString &text, const QString &inPattern, const QString &outPattern)
{
    // Empty input gives an empty but non-null text, which isNull() tells apart from the null text
    // of a failed read.
    if (text.isEmpty())
        return QStringLiteral("");
    const QDateTime date = convertStringToDate(text, inPattern);
    if (!date.isValid())
        return {};
    return convertDateToString(date, outPattern);
}

QString changeDateString(const QString &text, const QString &pattern)
{
    QString plain = text;
    // The year must come first: 05/03/2024 turns into 05032024, read as month 20, and gives a null
    // text.
    plain.remove(QLatin1Char('/'));
    const QDateTime date = parseIso(plain);
    if (!date.isValid())
        return {};
    return convertDateToString(date, pattern);
}

QString convertDateVN(const QString &text)
{
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return text;
    // Counts full 24-hour spans since local midnight, not calendar days. At 10:00 today,
    // tomorrow's midnight is 14 hours ahead and truncates to 0.
    const qint64 midnight = day.startOfDay().toMSecsSinceEpoch();
    const qint64 days = (Clock::instance().nowMs() - midnight) / kDayMs; // truncates toward zero
    if (days == 0)
        return QStringLiteral("home_today"); // the key: callers show it through the translating text
    if (days == 1)
        return QStringLiteral("home_yesterday");
    if (days >= 2 && days <= 6)
        return QString::number(days) + QLatin1Char(' ') + tr_(QStringLiteral("notification_daysAgo"));
    // Days a full 24 hours or more ahead give a negative count and also end here.
    return changeDateString(text);
}

// Compares calendar dates, unlike convertDateVN, and any other day gets its weekday name however
// far away it is.
QString convertWeekdayVN(const QDateTime &date)
{
    if (!date.isValid())
        return tr_(QStringLiteral("home_today"));
    const QDate today = Clock::instance().now().date();
    const QDate day = date.date();
    if (day == today)
        return tr_(QStringLiteral("home_today"));
    if (day == today.addDays(-1))
        return tr_(QStringLiteral("home_yesterday"));
    // The order must start at Monday, because dayOfWeek() runs from 1 for Monday to 7 for Sunday;
    // Wednesday is 3 and picks index 2.
    static const char *const names[] = {"shift_monday", "shift_tuesday", "shift_wednesday", "shift_thursday",
        "shift_friday", "shift_saturday", "shift_sunday"};
    return tr_(QString::fromLatin1(names[day.dayOfWeek() - 1]));
}

} // namespace qorv
