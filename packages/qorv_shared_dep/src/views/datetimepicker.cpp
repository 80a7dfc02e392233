/*
 * Works out which days a calendar sheet may offer, shows the sheet through UiBus and turns its
 * answer back into a day. The limits are settled before the sheet opens, so QML gets an initial
 * day that already lies within them. Days cross to QML and back as ISO texts.
 */
#include "datetimepicker.h"

#include "platform/clock/clock.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include <QLoggingCategory>

#include <algorithm>

namespace qorv {

Q_LOGGING_CATEGORY(lcDatePicker, "qorv.shared.datepicker")

QDate DateTimePicker::defaultMinTime()
{
    return QDate(Clock::instance().now().date().year() - 10, 1, 1);
}

QDate DateTimePicker::defaultMaxTime(const QDate &initial)
{
    return QDate(initial.year() + 1, 1, 1);
}

DatePickerLimits DateTimePicker::limits(
    const QDate &initial, std::optional<QDate> minTime, std::optional<QDate> maxTime)
{
    DatePickerLimits out;
    out.initial = initial.isValid() ? initial : Clock::instance().now().date();
    out.first = minTime && minTime->isValid() ? *minTime : defaultMinTime();
    if (maxTime && maxTime->isValid()) {
        out.last = *maxTime;
        // Equal bounds pass this test and leave a single day to choose from.
        if (out.last < out.first) {
            // No day fits both limits; the caller's last day is the one that matters (a first day
            // may not pass the last), so the picker offers that day alone.
            qCWarning(lcDatePicker) << "date picker limits cross:" << out.first << out.last;
            out.first = out.last;
        }
    } else {
        // The default last day follows the day the picker opens on.
        out.last = defaultMaxTime(std::max(out.initial, out.first));
    }
    // std::clamp is undefined when its lower bound exceeds its upper one; both branches above
    // leave first no later than last.
    out.initial = std::clamp(out.initial, out.first, out.last);
    return out;
}

double DateTimePicker::pickerHeight(bool desktopPlatform, double windowHeight)
{
    return desktopPlatform ? kDesktopHeight : windowHeight / kHeightDivisor;
}

QUrl DateTimePicker::component()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVDateTimePicker.qml"));
}

QCoro::Task<std::optional<QDate>> DateTimePicker::buildDateTimePicker(
    QDate initial, std::optional<QDate> minTime, std::optional<QDate> maxTime)
{
    const DatePickerLimits l = limits(initial, minTime, maxTime);
    SheetRequest request;
    request.component = component();
    request.dismissible = true;
    request.properties = {
        {QStringLiteral("initialDate"), l.initial.toString(Qt::ISODate)},
        {QStringLiteral("firstDate"), l.first.toString(Qt::ISODate)},
        {QStringLiteral("lastDate"), l.last.toString(Qt::ISODate)},
        {QStringLiteral("pickerHeight"),
            pickerHeight(AppConfig::isDesktopPlatform(), AppConfig::instance().viewSize().height())},
    };
    const QVariant result = co_await UiBus::instance().showSheet(std::move(request));
    const QDate chosen = QDate::fromString(result.toString(), Qt::ISODate);
    // A result that is not an ISO day, such as an empty one, parses to an invalid date and counts
    // as no choice.
    if (!chosen.isValid())
        co_return std::nullopt;
    co_return chosen;
}

} // namespace qorv
