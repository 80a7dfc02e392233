/*
 * Runs the filter sheet's pickers as coroutines that wait for a nested sheet and then write the
 * period through setDates. The two date pickers share one path: the static bounds functions turn
 * the current texts and today into limits, pick shows the sheet, and the caller formats the chosen
 * day. A sheet closed without a usable choice leaves the period as it was.
 */
#include "filterctrlimp.h"

#include "datefilter/datefiltermanager.h"
#include "datefilter/datefilterviews.h"
#include "platform/clock/clock.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"
#include "views/datetimepicker.h"

#include <QPointer>

namespace qorv::invoice {

namespace {
// Text that doesn't fit the pattern, the empty text included, gives an invalid QDate, which the
// bounds functions treat as an end that isn't set.
QDate dayOf(const QString &text)
{
    return QDate::fromString(text, FilterCtrl::kDayPattern);
}
} // namespace

FilterCtrlImp::FilterCtrlImp(
    const InvoiceParams &listFilter, DateFilterManager &dates, const Services &services, QObject *parent)
    : FilterCtrl(listFilter, services, parent)
    , m_dates(dates)
    , m_clock(*services.clock)
    , m_appConfig(*services.appConfig)
{
}

QUrl FilterCtrlImp::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Invoice/qml/invoice/filter/FilterPage.qml"));
}

// The picker opens on the from-date, else the to-date, else today. With no from-date and the 10th
// as to-date, it opens on the 10th and allows nothing later; with both empty, today is both the
// opening day and the latest.
FilterCtrlImp::Bounds FilterCtrlImp::fromBounds(const QString &from, const QString &to, const QDate &today)
{
    const QDate f = dayOf(from);
    const QDate t = dayOf(to);
    return {f.isValid() ? f : (t.isValid() ? t : today), std::nullopt, t.isValid() ? t : today};
}

// With the 10th as from-date, no to-date and today the 15th, the picker opens on the 15th and
// allows nothing before the 10th. Without a from-date there is no earliest day here.
FilterCtrlImp::Bounds FilterCtrlImp::toBounds(const QString &from, const QString &to, const QDate &today)
{
    const QDate f = dayOf(from);
    const QDate t = dayOf(to);
    // No latest day: the picker's own (the year after the day it opens on).
    return {t.isValid() ? t : today, f.isValid() ? std::optional<QDate>(f) : std::nullopt, std::nullopt};
}

QCoro::Task<> FilterCtrlImp::choosePreset()
{
    const QPointer<FilterCtrlImp> self(this);
    SheetRequest request;
    request.component = DateFilterViews::kCustomizePage;
    request.controller = this;
    request.title = QStringLiteral("home_choiceTime");
    const QVariant closed = co_await m_ui.showSheet(std::move(request));
    if (!self)
        co_return;
    const QVariantMap chosen = closed.toMap();
    const QString group = chosen.value(QStringLiteral("group")).toString();
    // The default of -1 matters: a result that isn't a map becomes an empty one, and an index of 0
    // would then look like a real choice.
    const int index = chosen.value(QStringLiteral("index"), -1).toInt();
    QList<DateFilterModel> presets;
    if (group == QLatin1String("suggest"))
        presets = m_dates.suggestModels();
    else if (group == QLatin1String("month"))
        presets = m_dates.monthModels();
    else if (group == QLatin1String("quarter"))
        presets = m_dates.quarterModels();
    // This also covers an unknown group, whose preset list stays empty, so that no index is in
    // range.
    if (index < 0 || index >= presets.size())
        co_return;
    setDates(presets.at(index).fromDate, presets.at(index).toDate);
}

QCoro::Task<std::optional<QDate>> FilterCtrlImp::pick(Bounds b)
{
    const DatePickerLimits l = DateTimePicker::limits(b.initial, b.first, b.last);
    SheetRequest request;
    request.component = DateTimePicker::component();
    request.dismissible = true;
    request.properties = {
        {QStringLiteral("initialDate"), l.initial.toString(Qt::ISODate)},
        {QStringLiteral("firstDate"), l.first.toString(Qt::ISODate)},
        {QStringLiteral("lastDate"), l.last.toString(Qt::ISODate)},
        {QStringLiteral("pickerHeight"),
            DateTimePicker::pickerHeight(AppConfig::isDesktopPlatform(), m_appConfig.viewSize().height())},
    };
    // After this await only locals are used, so pick can finish even if the controller is gone;
    // its callers test self before they touch members.
    const QVariant result = co_await m_ui.showSheet(std::move(request));
    const QDate chosen = QDate::fromString(result.toString(), Qt::ISODate);
    if (!chosen.isValid())
        co_return std::nullopt;
    co_return chosen;
}

QCoro::Task<> FilterCtrlImp::pickFromDate()
{
    const QPointer<FilterCtrlImp> self(this);
    const std::optional<QDate> day = co_await pick(fromBounds(fromDateStr(), toDateStr(), m_clock.now().date()));
    // The other end is read after the picker closes, so a change made to it meanwhile is kept.
    if (self && day)
        setDates(day->toString(kDayPattern), toDateStr());
}

QCoro::Task<> FilterCtrlImp::pickToDate()
{
    const QPointer<FilterCtrlImp> self(this);
    const std::optional<QDate> day = co_await pick(toBounds(fromDateStr(), toDateStr(), m_clock.now().date()));
    if (self && day)
        setDates(fromDateStr(), day->toString(kDayPattern));
}

} // namespace qorv::invoice
