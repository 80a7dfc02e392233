#include "calendarpickerbridge.h"

#include "calendarpicker.h"
#include "datetimepickerbridge.h"
#include "timepickerstate.h"

#include <QJSEngine>
#include <QPointer>

namespace qorv {

namespace {

// Each runner takes everything by value and captures nothing, so the task may outlive the call.
QCoro::Task<> runDate(QPointer<CalendarPickerBridge> owner, std::optional<QDate> initial, std::optional<QDate> first,
    std::optional<QDate> last, QJSValue done)
{
    const std::optional<QDate> chosen = co_await CalendarPicker::pickDate(initial, first, last);
    if (!owner || !done.isCallable())
        co_return;
    done.call({chosen ? QJSValue(chosen->toString(Qt::ISODate)) : QJSValue(QJSValue::NullValue)});
}

QCoro::Task<> runDates(QPointer<CalendarPickerBridge> owner, QList<QDate> preselected, std::optional<QDate> first,
    std::optional<QDate> last, QJSValue done)
{
    const std::optional<QList<QDate>> chosen = co_await CalendarPicker::pickDates(preselected, first, last);
    if (!owner || !done.isCallable())
        co_return;
    QJSEngine *engine = qjsEngine(owner.data());
    if (!chosen || !engine) {
        done.call({QJSValue(QJSValue::NullValue)});
        co_return;
    }
    QStringList days;
    for (const QDate &d : *chosen)
        days << d.toString(Qt::ISODate);
    done.call({engine->toScriptValue(days)});
}

QCoro::Task<> runTime(QPointer<CalendarPickerBridge> owner, QTime initial, QJSValue done)
{
    const std::optional<QTime> chosen = co_await CalendarPicker::pickTime(initial);
    if (!owner || !done.isCallable())
        co_return;
    done.call({chosen ? QJSValue(TimePickerState::format(*chosen)) : QJSValue(QJSValue::NullValue)});
}

} // namespace

void CalendarPickerBridge::pickDate(
    const QVariant &initial, const QVariant &first, const QVariant &last, const QJSValue &callback)
{
    runDate(this, DateTimePickerBridge::dateOf(initial), DateTimePickerBridge::dateOf(first),
        DateTimePickerBridge::dateOf(last), callback);
}

void CalendarPickerBridge::pickDates(
    const QVariant &preselected, const QVariant &first, const QVariant &last, const QJSValue &callback)
{
    QList<QDate> days;
    const QVariant plain
        = preselected.typeId() == qMetaTypeId<QJSValue>() ? preselected.value<QJSValue>().toVariant() : preselected;
    for (const QVariant &v : plain.toList())
        if (const auto d = DateTimePickerBridge::dateOf(v))
            days << *d;
    runDates(this, days, DateTimePickerBridge::dateOf(first), DateTimePickerBridge::dateOf(last), callback);
}

void CalendarPickerBridge::pickTime(const QVariant &initial, const QJSValue &callback)
{
    runTime(this, TimePickerState::parse(initial.toString()), callback);
}

} // namespace qorv
