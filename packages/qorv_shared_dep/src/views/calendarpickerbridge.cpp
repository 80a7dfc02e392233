/*
 * Lets QML open the calendar and time sheets and receive the answer through a script callback.
 * Each invokable converts its loosely typed arguments, starts a runner coroutine and returns while
 * the sheet is still open. The runner awaits the matching CalendarPicker call, turns the result
 * into a script value and calls back, with null for no choice.
 */
#include "calendarpickerbridge.h"

#include "calendarpicker.h"
#include "datetimepickerbridge.h"
#include "timepickerstate.h"

#include "platform/uibus/uibus.h"

#include <QJSEngine>
#include <QPointer>

namespace qorv {

namespace {

// Keys missing from the map keep their defaults, so {title: "x"} changes the title alone; a key
// that is present wins even when its text is empty.
CalendarSheetTexts textsOf(const QVariantMap &given)
{
    CalendarSheetTexts t;
    t.title = given.value(QStringLiteral("title"), t.title).toString();
    t.cancel = given.value(QStringLiteral("cancel"), t.cancel).toString();
    t.confirm = given.value(QStringLiteral("confirm"), t.confirm).toString();
    return t;
}

// Each runner takes everything by value and captures nothing, so the task may outlive the call
// (the bus lives as long as the application).
QCoro::Task<> runDate(UiBus *bus, QPointer<CalendarPickerBridge> owner, std::optional<QDate> initial,
    std::optional<QDate> first, std::optional<QDate> last, QJSValue done, CalendarSheetTexts texts)
{
    const std::optional<QDate> chosen = co_await CalendarPicker::pickDate(*bus, initial, first, last, texts);
    // The bridge may be destroyed while the sheet is open, so this is checked after the wait; the
    // callback is then not called.
    if (!owner || !done.isCallable())
        co_return;
    done.call({chosen ? QJSValue(chosen->toString(Qt::ISODate)) : QJSValue(QJSValue::NullValue)});
}

QCoro::Task<> runDates(UiBus *bus, QPointer<CalendarPickerBridge> owner, QList<QDate> preselected,
    std::optional<QDate> first, std::optional<QDate> last, QJSValue done, CalendarSheetTexts texts)
{
    const std::optional<QList<QDate>> chosen
        = co_await CalendarPicker::pickDates(*bus, preselected, first, last, texts);
    if (!owner || !done.isCallable())
        co_return;
    // Building a script array from the list takes an engine, found through the bridge. Without one
    // the callback gets null even if days were chosen.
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

QCoro::Task<> runTime(UiBus *bus, QPointer<CalendarPickerBridge> owner, QTime initial, QJSValue done)
{
    const std::optional<QTime> chosen = co_await CalendarPicker::pickTime(*bus, initial);
    if (!owner || !done.isCallable())
        co_return;
    done.call({chosen ? QJSValue(TimePickerState::format(*chosen)) : QJSValue(QJSValue::NullValue)});
}

} // namespace

CalendarPickerBridge::CalendarPickerBridge(UiBus &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

// The object has no parent, so the QML engine that asked for the singleton owns it and destroys
// it.
CalendarPickerBridge *CalendarPickerBridge::create(QQmlEngine *, QJSEngine *)
{
    return new CalendarPickerBridge(UiBus::instance());
}

void CalendarPickerBridge::pickDate(const QVariant &initial, const QVariant &first, const QVariant &last,
    const QJSValue &callback, const QVariantMap &texts)
{
    // The returned task is dropped and the coroutine runs on by itself. &m_bus is the address of
    // the bus, not of a member, so it does not depend on the bridge staying alive.
    runDate(&m_bus, this, DateTimePickerBridge::dateOf(initial), DateTimePickerBridge::dateOf(first),
        DateTimePickerBridge::dateOf(last), callback, textsOf(texts));
}

void CalendarPickerBridge::pickDates(const QVariant &preselected, const QVariant &first, const QVariant &last,
    const QJSValue &callback, const QVariantMap &texts)
{
    QList<QDate> days;
    const QVariant plain
        = preselected.typeId() == qMetaTypeId<QJSValue>() ? preselected.value<QJSValue>().toVariant() : preselected;
    // Items for which dateOf() gives no day are skipped instead of failing the whole call.
    for (const QVariant &v : plain.toList())
        if (const auto d = DateTimePickerBridge::dateOf(v))
            days << *d;
    runDates(&m_bus, this, days, DateTimePickerBridge::dateOf(first), DateTimePickerBridge::dateOf(last), callback,
        textsOf(texts));
}

void CalendarPickerBridge::pickTime(const QVariant &initial, const QJSValue &callback)
{
    runTime(&m_bus, this, TimePickerState::parse(initial.toString()), callback);
}

} // namespace qorv
