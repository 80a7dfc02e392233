/*
 * Writes dates as text through one fixed Vietnamese locale, so patterns with day or month names
 * give the same words whatever the system language is.
 */
#include "timefilterdatetimeext.h"

#include <QLocale>

namespace qorv::TimeFilterDateTimeExt {

namespace {
const QLocale &appLocale()
{
    static const QLocale locale(QLocale::Vietnamese, QLocale::Vietnam);
    return locale;
}
} // namespace

QString toStr(const QDate &date, const QString &pattern)
{
    return appLocale().toString(date, pattern);
}

QString toStr(const QDateTime &date, const QString &pattern)
{
    return appLocale().toString(date, pattern);
}

} // namespace qorv::TimeFilterDateTimeExt
