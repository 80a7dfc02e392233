/*
 * Converts loosely typed QML values into optional days, hands them to DateTimePicker and returns
 * its results in forms JavaScript can use. Opening is asynchronous: open starts a coroutine and
 * returns, and the callback runs once the picker has completed.
 */
#include "datetimepickerbridge.h"

#include "datetimepicker.h"
#include "utils/appconfig.h"

#include <QDateTime>
#include <QPointer>

namespace qorv {

std::optional<QDate> DateTimePickerBridge::dateOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    QDate d;
    // The local conversion can change the day: 2024-03-04T17:30Z is 5 March at UTC+7.
    if (value.metaType().id() == QMetaType::QDateTime)
        d = value.toDateTime().toLocalTime().date(); // a JS Date: the day it is where the user is
    else if (value.metaType().id() == QMetaType::QDate)
        d = value.toDate();
    else {
        const QString text = value.toString().trimmed();
        d = QDate::fromString(text, Qt::ISODate);
        // The ISO form is tried first, so "05/03/2024" fails there and is read here as 5 March,
        // day before month.
        if (!d.isValid())
            d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    }
    if (!d.isValid())
        return std::nullopt;
    return d;
}

void DateTimePickerBridge::open(
    const QVariant &initial, const QVariant &minTime, const QVariant &maxTime, const QJSValue &callback)
{
    // An absent or unreadable initial day becomes an invalid QDate, which DateTimePicker::limits
    // replaces with today.
    const QDate start = dateOf(initial).value_or(QDate());
    const auto first = dateOf(minTime);
    const auto last = dateOf(maxTime);
    QPointer<DateTimePickerBridge> self(this);
    // Takes everything by value and captures nothing, so the task may outlive this call.
    auto run = [](QPointer<DateTimePickerBridge> owner, QDate day, std::optional<QDate> from, std::optional<QDate> to,
                   QJSValue done) -> QCoro::Task<> {
        const std::optional<QDate> chosen = co_await DateTimePicker::buildDateTimePicker(day, from, to);
        // The QPointer turns null if the bridge is destroyed while the picker is open; the
        // callback is then skipped, as is a value that is not a function.
        if (!owner || !done.isCallable())
            co_return;
        const QJSValue arg = chosen ? QJSValue(chosen->toString(Qt::ISODate)) : QJSValue(QJSValue::NullValue);
        done.call({arg});
    };
    // The returned task is dropped on purpose: a QCoro task starts at once and carries on after
    // its handle is gone.
    run(self, start, first, last, callback);
}

QVariantMap DateTimePickerBridge::limits(const QVariant &initial, const QVariant &minTime, const QVariant &maxTime)
{
    const DatePickerLimits l
        = DateTimePicker::limits(dateOf(initial).value_or(QDate()), dateOf(minTime), dateOf(maxTime));
    return {{QStringLiteral("initial"), l.initial.toString(Qt::ISODate)},
        {QStringLiteral("first"), l.first.toString(Qt::ISODate)},
        {QStringLiteral("last"), l.last.toString(Qt::ISODate)}};
}

double DateTimePickerBridge::pickerHeight(double windowHeight)
{
    return DateTimePicker::pickerHeight(AppConfig::isDesktopPlatform(), windowHeight);
}

} // namespace qorv
