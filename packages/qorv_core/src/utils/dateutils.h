#pragma once

// Date and time text conversions. The screen shows days as "dd/MM/yyyy"; bill times go to the
// back-end as "yyyy-MM-dd HH:mm:ss" and report ranges as "yyyy-MM-dd". An invalid QDateTime is
// "no date"; a function that cannot read its text answers a null QString (an invalid QDateTime
// for convertStringToDate) instead of failing.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qorv {

/// The text read with `pattern` (dd, MM, yyyy, HH, mm, ss) in locale vi_VN; invalid when it does
/// not match.
[[nodiscard]] QDateTime convertStringToDate(const QString &text, const QString &pattern);
/// The date in `pattern`, in locale vi_VN.
[[nodiscard]] QString convertDateToString(const QDateTime &date, const QString &pattern);
[[nodiscard]] QString convertDateToString(const QDate &date, const QString &pattern);
/// "dd/MM/yyyy".
[[nodiscard]] QString formatDateTimeToString(const QDateTime &date);
[[nodiscard]] QString formatDateTimeToString(const QDate &date);
/// "yyyy-MM-dd".
[[nodiscard]] QString convertDateToStringDefault(const QDateTime &date);
/// The date in `pattern`; a null text for no date.
[[nodiscard]] QString convertDateTimeToStringBE(
    const QDateTime &date, const QString &pattern = QStringLiteral("yyyy-MM-dd"));
/// "yyyy-MM-dd HH:mm:ss"; a null text for no date.
[[nodiscard]] QString formatDateTimeToStringBE(const QDateTime &date);
/// "dd/MM/yyyy" to "yyyy-MM-dd".
[[nodiscard]] QString convertPattern1ToPatternDefault(const QString &text);
/// "yyyy-MM-dd" to "dd/MM/yyyy"; "" for "".
[[nodiscard]] QString convertPatternDefaultToPattern1(const QString &text);
/// `inPattern` to `outPattern`; "" for "".
[[nodiscard]] QString convertPatternDefaultToPatternOther(const QString &text,
    const QString &inPattern = QStringLiteral("yyyy-MM-dd"), const QString &outPattern = QStringLiteral("dd/MM/yyyy"));
/// An ISO-8601 date text ("yyyy-MM-dd", "yyyyMMdd", with or without a time and a zone), after every
/// "/" is removed, written in `pattern`: 2024/03/05 gives 05/03/2024. A text with a zone is
/// written in UTC.
[[nodiscard]] QString changeDateString(const QString &text, const QString &pattern = QStringLiteral("dd/MM/yyyy"));
/// Relative label of a "yyyy-MM-dd" day: the key home_today (0 whole days ago, also less than a
/// day ahead), the key home_yesterday (1), "N ngày trước" (2 to 6), else the day as "dd/MM/yyyy".
/// An unreadable text is answered unchanged.
[[nodiscard]] QString convertDateVN(const QString &text);
/// Translated label of a day: today (also for no date), yesterday, else the weekday name.
[[nodiscard]] QString convertWeekdayVN(const QDateTime &date);

} // namespace qorv
