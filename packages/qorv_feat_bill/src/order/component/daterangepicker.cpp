/*
 * Builds the calendar sheet's request from an initial day and optional limits, then turns what the
 * sheet closes with back into a date. Dates cross to the page and back as ISO text, and request()
 * settles the limits before the initial day is fitted between them.
 */
#include "daterangepicker.h"

#include "componentlog.h"
#include "ordercomponent.h"
#include "platform/clock/clock.h"
#include "utils/appconfig.h"

#include <algorithm>

namespace qorv {

QUrl DateRangePicker::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/DateRangePicker.qml"));
}

SheetRequest DateRangePicker::request(
    QDate initial, std::optional<QDate> first, std::optional<QDate> last, bool isWinDevice)
{
    QDate from = first && first->isValid() ? *first : kNoFirst;
    const QDate to = last && last->isValid() ? *last : kNoLast;
    if (to < from) {
        // No day fits both: the latest day is the caller's bound, so it is offered alone.
        qCWarning(lcOrderComponent) << "calendar limits cross:" << from << to;
        from = to;
    }
    // std::clamp needs from <= to, which the block above ensures. An initial 2024-03-20 with a
    // latest day of 2024-03-15 opens on the 15th.
    const QDate day = std::clamp(initial.isValid() ? initial : Clock::instance().now().date(), from, to);
    OrderSheetOptions options;
    options.isMiniSize = true;
    return OrderComponent::sheetRequest(sheetPage(),
        {{QStringLiteral("initialDate"), day.toString(Qt::ISODate)},
            {QStringLiteral("firstDate"), from.toString(Qt::ISODate)},
            {QStringLiteral("lastDate"), to.toString(Qt::ISODate)}},
        QStringLiteral("promotion_selectDate"), options, isWinDevice);
}

QCoro::Task<std::optional<QDate>> DateRangePicker::show(
    UiBus &ui, const AppConfig &appConfig, QDate initial, std::optional<QDate> first, std::optional<QDate> last)
{
    const QVariant chosen = co_await ui.showSheet(request(initial, first, last, appConfig.isWinDevice()));
    // A sheet closed without a result yields an invalid date here, which becomes nullopt.
    const QDate day = QDate::fromString(chosen.toString(), Qt::ISODate);
    if (!day.isValid())
        co_return std::nullopt;
    co_return day;
}

} // namespace qorv
