/*
 * Turns a request for a day, several days or a time into a bottom sheet on the given bus and
 * awaits its answer. Each pick fills a SheetRequest, with dates and times passed as text, suspends
 * in showSheet() and parses the QVariant that comes back; nullopt stands for no choice. The two
 * calendar picks share one sheet and one limit rule, and the "multiple" property tells the sheet
 * which of them is asking.
 */
#include "calendarpicker.h"

#include "timepickerstate.h"

#include "platform/uibus/uibus.h"

#include <QJSValue>
#include <QLoggingCategory>
#include <QVariant>

#include <algorithm>

namespace qorv {

Q_LOGGING_CATEGORY(lcCalendarPicker, "qorv.shared.calendarpicker")

namespace {

struct Limits
{
    QDate first;
    QDate last;
};

// Guarantees first <= last on return, which std::clamp in pickDate() requires. The defaults take
// part in the crossing check too: a first day of 2101-01-01 with no last day meets the default
// 2100-12-31, and both limits become 2100-12-31.
Limits limitsOf(std::optional<QDate> first, std::optional<QDate> last)
{
    Limits l{first && first->isValid() ? *first : CalendarPicker::defaultFirst(),
        last && last->isValid() ? *last : CalendarPicker::defaultLast()};
    if (l.last < l.first) {
        // The caller's last day wins, as in the dialog picker: only it can be chosen.
        qCWarning(lcCalendarPicker) << "calendar limits cross:" << l.first << l.last;
        l.first = l.last;
    }
    return l;
}

// The sheet is given cancelText and confirmText, while the QML bridge reads its map under cancel
// and confirm; the two sets of keys are separate.
QVariantMap textsOf(const CalendarSheetTexts &texts)
{
    return {{QStringLiteral("title"), texts.title}, {QStringLiteral("cancelText"), texts.cancel},
        {QStringLiteral("confirmText"), texts.confirm}};
}

} // namespace

QUrl CalendarPicker::calendarSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVCalendarSheet.qml"));
}

QUrl CalendarPicker::timeSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVTimePickerSheet.qml"));
}

CalendarSheetTexts CalendarPicker::timeTexts()
{
    return {QStringLiteral("label_selectTime"), QStringLiteral("label_cancel"), QStringLiteral("label_confirm")};
}

QList<QDate> CalendarPicker::daysOf(const QVariant &result)
{
    QList<QDate> out;
    // A list made in QML may arrive wrapped as a script value.
    const QVariant plain = result.canConvert<QJSValue>() && result.typeId() == qMetaTypeId<QJSValue>()
        ? result.value<QJSValue>().toVariant()
        : result;
    // A lone text is wrapped in a list so that both result forms go through the same loop.
    const QVariantList items = plain.typeId() == QMetaType::QString ? QVariantList{plain} : plain.toList();
    for (const QVariant &v : items) {
        const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
        // Repeats and unreadable items drop out: "2024-05-03", "x", "2024-05-01", "2024-05-03"
        // gives 1 May and 3 May.
        if (d.isValid() && !out.contains(d))
            out << d;
    }
    std::sort(out.begin(), out.end());
    return out;
}

QCoro::Task<std::optional<QDate>> CalendarPicker::pickDate(UiBus &bus, std::optional<QDate> initial,
    std::optional<QDate> first, std::optional<QDate> last, CalendarSheetTexts texts)
{
    const Limits l = limitsOf(first, last);
    SheetRequest request;
    request.component = calendarSheet();
    request.dismissible = true;
    request.properties = textsOf(texts);
    request.properties.insert(QStringLiteral("firstDate"), l.first.toString(Qt::ISODate));
    request.properties.insert(QStringLiteral("lastDate"), l.last.toString(Qt::ISODate));
    // Without a usable initial day the property is left unset. Otherwise it is moved inside the
    // limits: 4 June with a last day of 31 May is sent as 31 May.
    if (initial && initial->isValid())
        request.properties.insert(
            QStringLiteral("initialDate"), std::clamp(*initial, l.first, l.last).toString(Qt::ISODate));
    // The coroutine suspends here. The dates and texts are copies in its frame, but bus is a
    // reference and must outlive the wait.
    const QVariant result = co_await bus.showSheet(std::move(request));
    const QDate chosen = QDate::fromString(result.toString(), Qt::ISODate);
    if (!chosen.isValid())
        co_return std::nullopt;
    co_return chosen;
}

QCoro::Task<std::optional<QList<QDate>>> CalendarPicker::pickDates(UiBus &bus, QList<QDate> preselected,
    std::optional<QDate> first, std::optional<QDate> last, CalendarSheetTexts texts)
{
    const Limits l = limitsOf(first, last);
    // Unlike the initial day in pickDate(), these days are checked only for validity and are not
    // moved into the limits.
    QStringList days;
    for (const QDate &d : preselected)
        if (d.isValid())
            days << d.toString(Qt::ISODate);
    SheetRequest request;
    request.component = calendarSheet();
    request.dismissible = true;
    request.properties = textsOf(texts);
    request.properties.insert(QStringLiteral("multiple"), true);
    request.properties.insert(QStringLiteral("preselectedDates"), days);
    request.properties.insert(QStringLiteral("firstDate"), l.first.toString(Qt::ISODate));
    request.properties.insert(QStringLiteral("lastDate"), l.last.toString(Qt::ISODate));
    const QVariant result = co_await bus.showSheet(std::move(request));
    // Confirming sends a list (possibly empty); anything else is leaving without a choice.
    if (!result.isValid() || result.isNull() || result.typeId() == QMetaType::Bool)
        co_return std::nullopt;
    // A confirmed empty selection is an optional holding an empty list, which callers can tell
    // apart from nullopt.
    co_return daysOf(result);
}

QCoro::Task<std::optional<QTime>> CalendarPicker::pickTime(UiBus &bus, QTime initial, CalendarSheetTexts texts)
{
    SheetRequest request;
    request.component = timeSheet();
    request.dismissible = true;
    request.properties = textsOf(texts);
    request.properties.insert(QStringLiteral("initialTime"), TimePickerState::format(initial));
    const QVariant result = co_await bus.showSheet(std::move(request));
    // A result that does not parse as a time, whatever the cause, counts as no choice.
    const QTime chosen = TimePickerState::parse(result.toString());
    if (!chosen.isValid())
        co_return std::nullopt;
    co_return chosen;
}

} // namespace qorv
