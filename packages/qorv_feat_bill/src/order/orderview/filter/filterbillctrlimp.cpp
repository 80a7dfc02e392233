/*
 * Carries the bill filter from the list's current query to the query the sheet closes with.
 * Start-up copies the list's period into the two day texts, and the calendars and ready-made
 * periods then write to those texts through the setters. Applying builds a new request from the
 * texts and the status of the list's tab. The request leaves through the closeRequested signal;
 * the list is read here but not changed. Each picker suspends a coroutine, which checks that the
 * controller still exists before using it again.
 */
#include "filterbillctrlimp.h"

#include "daterangepicker.h"
#include "filterbilllog.h"
#include "ordercomponent.h"
#include "orderviewctrl.h"
#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "utils/appconfig.h"

#include <QJSValue>
#include <QJsonObject>

namespace qorv {

FilterBillCtrlImp::FilterBillCtrlImp(const Services &services, QObject *parent)
    : FilterBillCtrl(services, parent)
{
}

void FilterBillCtrlImp::onInit()
{
    FilterBillCtrl::onInit();
    getDateFromListOrderPage();
}

void FilterBillCtrlImp::getDateFromListOrderPage()
{
    if (!m_billCtrl) {
        // Opened without a list (a gallery, a test): nothing to start from.
        setFromDate({});
        setToDate({});
        return;
    }
    const OrderRequest &request = m_billCtrl->request();
    setFromDate(FilterBillPeriods::dayOfBound(request.fromDate));
    setToDate(FilterBillPeriods::dayOfBound(request.toDate));
    // A bound that is present but leaves its day text empty was itself empty or could not be
    // parsed; the filter then starts without that day.
    if ((request.fromDate && fromDate().isEmpty()) || (request.toDate && toDate().isEmpty()))
        qCWarning(lcBillFilter) << "list period unreadable:" << request.fromDate.value_or(QString())
                                << request.toDate.value_or(QString());
}

QDate FilterBillCtrlImp::today() const
{
    // Taken from the injected clock, so a fixed clock gives fixed calendar limits and periods.
    return m_clock.now().date();
}

QCoro::Task<> FilterBillCtrlImp::pickFromDateAsync()
{
    // This object may be destroyed while the calendar is open. The guarded pointer is then null,
    // and the coroutine must end without touching a member.
    const QPointer<FilterBillCtrlImp> self(this);
    const PickerLimits limits = FilterBillPeriods::fromPickerLimits(fromDate(), toDate(), today());
    const auto picked = co_await DateRangePicker::show(m_ui, m_appConfig, limits.initial, limits.first, limits.last);
    if (!self || !picked)
        co_return; // dismissed: the day stays
    setFromDate(FilterBillPeriods::dayText(*picked));
}

QCoro::Task<> FilterBillCtrlImp::pickToDateAsync()
{
    const QPointer<FilterBillCtrlImp> self(this);
    // The from day bounds this calendar from below, as the to day bounds the other one from above:
    // with a from day of 10/03/2024, the first day passed is 10 March 2024.
    const PickerLimits limits = FilterBillPeriods::toPickerLimits(fromDate(), toDate(), today());
    const auto picked = co_await DateRangePicker::show(m_ui, m_appConfig, limits.initial, limits.first, limits.last);
    if (!self || !picked)
        co_return;
    setToDate(FilterBillPeriods::dayText(*picked));
}

QUrl FilterBillCtrlImp::periodsSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/FilterBillPeriodsSheet.qml"));
}

QVariantMap FilterBillCtrlImp::periodsProperties(const QList<PeriodGroup> &groups) const
{
    QVariantList shown;
    for (const PeriodGroup &group : groups) {
        QVariantList chips;
        // Copied by value because the label key is overwritten with its translation; the caller's
        // groups keep their keys.
        for (ChipFilterModel chip : group.chips) {
            chip.label = m_tr.t(chip.label);
            chips.append(rec::toVariantMap(chip));
        }
        shown.append(QVariantMap{{QStringLiteral("heading"), m_tr.t(group.heading)}, {QStringLiteral("chips"), chips}});
    }
    const double ratio = m_appConfig.isTabletDevice() ? 0.1 : 0.2;
    return {{QStringLiteral("groups"), shown}, {QStringLiteral("chipWidthRatio"), ratio}};
}

QCoro::Task<> FilterBillCtrlImp::pickPeriodAsync()
{
    const QPointer<FilterBillCtrlImp> self(this);
    // The periods of the day the sheet is opened on.
    QVariantMap properties = periodsProperties(FilterBillPeriods::periodsFor(today()));
    OrderSheetOptions options;
    options.isSecondDisplay = true;
    options.isMiniSize = false;
    const QString title = QStringLiteral("bills_choiceTime");
    QVariant chosen = co_await OrderComponent::openbottomSheet(
        m_ui, m_appConfig, periodsSheet(), std::move(properties), title, options);
    // The sheet closes with the chip's script object.
    if (chosen.metaType() == QMetaType::fromType<QJSValue>())
        chosen = chosen.value<QJSValue>().toVariant();
    // The script object has to be unwrapped before this test: left as it was, its type would not
    // be a map and a tapped chip would be taken for a dismissal.
    if (!self || chosen.typeId() != QMetaType::QVariantMap)
        co_return; // dismissed: the days stay
    QString error;
    const auto chip = rec::fromJson<ChipFilterModel>(QJsonObject::fromVariantMap(chosen.toMap()), &error);
    if (!chip) {
        qCWarning(lcBillFilter) << "period chip unreadable:" << error;
        co_return;
    }
    // The chip carries its days as texts, the form the setters take, so no date conversion is
    // needed.
    setFromDate(chip->fromDate);
    setToDate(chip->toDate);
}

void FilterBillCtrlImp::clearPeriod()
{
    setFromDate({});
    setToDate({});
}

// Asked for when the sheet closes rather than kept from start-up, so the tab selected at that
// moment counts.
std::optional<int> FilterBillCtrlImp::listStatus() const
{
    return m_billCtrl ? m_billCtrl->selectedStatus() : std::nullopt;
}

void FilterBillCtrlImp::apply()
{
    closeWith(FilterBillPeriods::filterRequest(listStatus(), fromDate(), toDate()));
}

void FilterBillCtrlImp::removeFilter()
{
    // The days on screen are ignored and left as they are; the empty texts give null bounds while
    // the tab's status is kept.
    closeWith(FilterBillPeriods::filterRequest(listStatus(), {}, {}));
}

void FilterBillCtrlImp::closeWith(const OrderRequest &request)
{
    // Through JSON, so the map holds the keys as they travel (no status or date is null).
    Q_EMIT closeRequested(rec::toJsonObject(request).toVariantMap());
}

} // namespace qorv
