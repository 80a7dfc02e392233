/*
 * Runs the store's shift list: loads it by page and period, opens and closes shifts, and passes a
 * tapped shift to the detail pane or route. List loads end in getListShift, which reads the page
 * counter and the period through listShiftRequest, so both are set before it is called; its load
 * number decides which answers may touch the list. Opening and closing share one busy flag from
 * the money sheet to the reply, and a success reloads the first page and asks again whether a
 * shift can be opened. Coroutines that use members after a wait check a QPointer first.
 */
#include "shiftmanagementctrlimp.h"

#include "shiftdetail/shiftdetailctrlimp.h"
#include "shiftlog.h"

#include "datefilter/datefiltermanager.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"
#include "utils/dateutils.h"

#include <QPointer>

namespace qorv::shift {

namespace {
/// The page sizes of the two layouts.
constexpr int kTabletPageSize = 20;
constexpr int kPhonePageSize = 10;

bool shiftManagementOn()
{
    const auto box = AppBox::box();
    return box && box->get(SessionKeys::shiftManagement, false).toBool();
}

/// Clears a flag when the frame that set it ends, however it ends.
struct BusyScope
{
    // The flag is a member of the owner, so it is written only while the owner lives; a coroutine
    // can end after the controller was destroyed.
    QPointer<ShiftManagementCtrlImp> owner;
    bool *flag;
    ~BusyScope()
    {
        if (owner)
            *flag = false;
    }
};
} // namespace

ShiftManagementCtrlImp::ShiftManagementCtrlImp(const Services &services, DateFilterManager *dates, QObject *parent)
    : ShiftManagementCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_clock(*services.clock)
    , m_dates(dates ? *dates : services.dates())
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_comId(AppBox::comId().value_or(0))
{
    // The banner state and the chips are computed on each read, so changes in the shared objects
    // are passed on as this class's own signals to make the page read them again.
    connect(&m_appInfor, &AppInfor::showOpenShiftChanged, this, &ShiftManagementCtrl::bannerChanged);
    connect(&m_dates, &DateFilterManager::presetsChanged, this, &ShiftManagementCtrl::filterChanged);
}

ShiftManagementCtrl *ShiftManagementCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<ShiftManagementCtrl>())
        return found;
    return services.registry->put<ShiftManagementCtrl>(makeShared<ShiftManagementCtrlImp>(services));
}

// On a tablet registers the detail pane before the base start and the first load. detailCtrl is a
// CONSTANT property, which QML does not watch, so the pane has to be there before the page binds
// to it.
void ShiftManagementCtrlImp::onInit()
{
    // The pane lives with this route; it starts empty until a shift is tapped.
    if (m_isTablet && !m_registry.find<ShiftDetailCtrl>())
        m_registry.put<ShiftDetailCtrl>(makeShared<ShiftDetailCtrlImp>(QVariant(), m_services));
    ShiftManagementCtrl::onInit();
    getListShift();
}

bool ShiftManagementCtrlImp::showOpenShiftBanner() const
{
    return m_appInfor.showOpenShift() && shiftManagementOn();
}

QList<DateFilterModel> ShiftManagementCtrlImp::chips() const
{
    const QDate today = m_dates.today().isValid() ? m_dates.today().date() : m_clock.now().date();
    QList<DateFilterModel> out{DateFilterManager::defaultModelFor(today)};
    for (const DateFilterModel &m : DateFilterManager::pastModelsFor(today)) {
        // The default period and the first two past ones make the three chips; further past ones
        // are left out.
        if (out.size() < 3)
            out << m;
    }
    return out;
}

QVariantList ShiftManagementCtrlImp::presets() const
{
    QVariantList out;
    for (const DateFilterModel &m : chips()) {
        out << QVariantMap{
            {QStringLiteral("name"), m.displayName()},
            {QStringLiteral("selected"), dateFilter() && dateFilter()->equal(m)},
        };
    }
    return out;
}

ShiftDetailCtrl *ShiftManagementCtrlImp::shiftDetailCtrl() const
{
    return m_registry.find<ShiftDetailCtrl>();
}

std::optional<qint64> ShiftManagementCtrlImp::ownerId()
{
    const auto box = AppBox::box();
    return box ? AppBox::integer(box->get(SessionKeys::ownerId)) : std::nullopt;
}

ListShiftRequest ShiftManagementCtrlImp::listShiftRequest() const
{
    ListShiftRequest request;
    request.page = page;
    request.size = m_isTablet ? kTabletPageSize : kPhonePageSize;
    request.fromDate = dateFilter() ? convertPattern1ToPatternDefault(dateFilter()->fromDate) : QString();
    request.toDate = dateFilter() ? convertPattern1ToPatternDefault(dateFilter()->toDate) : QString();
    return request;
}

QCoro::Task<> ShiftManagementCtrlImp::getListShift(bool isLoadmore)
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ShiftManagementCtrlImp> self(this);
    // A first page starts a new list; a load-more belongs to the list that is current.
    const quint64 ticket = isLoadmore ? m_loadTicket : ++m_loadTicket;
    showLoading();
    // The request is built before the wait, so a later change of page or period does not alter it;
    // the load number then tells whether the answer still fits. A period chosen while load 5 runs
    // starts load 6, and answer 5 is dropped.
    const auto answer = co_await m_repository.getListShift(listShiftRequest());
    if (!self || ticket != m_loadTicket)
        co_return; // another period or a refresh took over: its own load ends the loading flag
    if (!answer) {
        qCDebug(lcShift) << "shift list: no answer";
    } else {
        // An answer without data counts as an empty page: a first page then clears the list, a
        // load-more adds nothing.
        const QList<ShiftDetailModel> shifts = answer->data ? answer->data->details : QList<ShiftDetailModel>();
        if (isLoadmore)
            appendItems(shifts, m_clock.now(), ownerId());
        else
            setItems(shifts, m_clock.now(), ownerId());
    }
    hideLoading();
}

QCoro::Task<> ShiftManagementCtrlImp::refresh()
{
    const QPointer<ShiftManagementCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        page = 0;
        co_await getListShift();
    }
    // The indicator is ended offline too; the page counter keeps its value then.
    if (self)
        refreshCompleted();
}

QCoro::Task<> ShiftManagementCtrlImp::loadMore()
{
    const QPointer<ShiftManagementCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        ++page;
        co_await getListShift(true);
    }
    if (self)
        loadMoreCompleted(false);
}

QCoro::Task<> ShiftManagementCtrlImp::filterDate(DateFilterModel period)
{
    // The period is set first, so the chips redraw at once and the refresh asks for the new days.
    setDateFilter(std::move(period));
    co_await refresh();
}

QCoro::Task<> ShiftManagementCtrlImp::clearFilter()
{
    setDateFilter(std::nullopt);
    co_await refresh();
}

void ShiftManagementCtrlImp::tapPreset(int index)
{
    const QList<DateFilterModel> list = chips();
    if (index < 0 || index >= list.size())
        return;
    const DateFilterModel &chosen = list.at(index);
    if (dateFilter() && *dateFilter() == chosen)
        clearFilter();
    else
        filterDate(chosen);
}

void ShiftManagementCtrlImp::showFilterPage()
{
    QVariantMap arguments;
    arguments.insert(DateFilterManager::kResultKey, dateFilter() ? QVariant::fromValue(*dateFilter()) : QVariant());
    // The sheet may call back after this controller is gone, so the callback holds a QPointer and
    // not `this`.
    const QPointer<ShiftManagementCtrlImp> self(this);
    m_dates.pickTime(arguments, [self](const QVariant &result) {
        if (self)
            self->applyFilterResult(result);
    });
}

void ShiftManagementCtrlImp::applyFilterResult(const QVariant &result)
{
    const QVariantMap map = result.toMap();
    if (map.isEmpty())
        return;
    const QVariant chosen = map.value(DateFilterManager::kResultKey);
    // The reset text clears the filter, a period replaces it, and anything else leaves it as it
    // is. The type is compared first, so only a real string can count as a reset.
    if (chosen.typeId() == QMetaType::QString && chosen.toString() == DateFilterManager::kReset)
        clearFilter();
    else if (chosen.canConvert<DateFilterModel>())
        filterDate(chosen.value<DateFilterModel>());
}

OpenShiftRequest ShiftManagementCtrlImp::getOpenShiftRequest(const QString &description, qint64 amount) const
{
    return OpenShiftRequest{double(amount), m_comId, description};
}

CloseShiftRequest ShiftManagementCtrlImp::getCloseShiftRequest(
    const QString &description, double expectedCash, qint64 amount, qint64 shiftId) const
{
    // The values fill the request by position: the entered amount goes second and the expected
    // cash last. Both are doubles, so swapping them would still compile.
    return CloseShiftRequest{shiftId, double(amount), m_comId, description, expectedCash};
}

// Picks the text from the reason, then from the first message; a failure without either gets the
// general label and a success without either shows nothing.
void ShiftManagementCtrlImp::showReply(const BaseResponsePos<> &answer)
{
    QString text = answer.reason;
    if (text.isEmpty() && !answer.message.isEmpty())
        text = answer.message.first().message;
    if (text.isEmpty())
        text = answer.status ? QString() : QStringLiteral("label_errorDio");
    if (!text.isEmpty())
        showSnackBar(text, 2000, answer.status);
}

QCoro::Task<> ShiftManagementCtrlImp::openShift(QString description, qint64 amount)
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ShiftManagementCtrlImp> self(this);
    const auto answer = co_await m_repository.openShift(getOpenShiftRequest(description, amount));
    if (!self || !answer)
        co_return;
    if (answer->status) {
        checkShiftStatus();
        page = 0;
        co_await getListShift();
        if (!self)
            co_return;
    }
    showReply(*answer);
}

QCoro::Task<> ShiftManagementCtrlImp::closeShift(
    QString description, double expectedCash, qint64 amount, qint64 shiftId)
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ShiftManagementCtrlImp> self(this);
    const auto answer
        = co_await m_repository.closeShift(getCloseShiftRequest(description, expectedCash, amount, shiftId));
    if (!self || !answer)
        co_return;
    if (answer->status) {
        checkShiftStatus();
        if (m_isTablet) {
            // The closed shift is loaded into the pane without waiting, whatever shift the pane
            // showed before.
            if (ShiftDetailCtrl *detail = shiftDetailCtrl())
                detail->getShiftDetail(shiftId);
        }
        co_await refresh();
        if (!self)
            co_return;
    }
    showReply(*answer);
}

QCoro::Task<> ShiftManagementCtrlImp::checkShiftStatus()
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ShiftManagementCtrlImp> self(this);
    const auto answer = co_await m_repository.checkShiftStatus();
    // A missing or failed answer leaves the banner as it was; a good one without data hides it.
    if (!self || !answer || !answer->status)
        co_return;
    m_appInfor.setShowOpenShift(answer->data ? answer->data->canOpenShift : false);
}

QCoro::Task<> ShiftManagementCtrlImp::goToDetail(qint64 shiftId)
{
    if (m_isTablet) {
        if (ShiftDetailCtrl *detail = shiftDetailCtrl())
            co_await detail->getShiftDetail(shiftId);
        co_return;
    }
    const QPointer<ShiftManagementCtrlImp> self(this);
    co_await m_router.toNamed(kDetailRoute, shiftId);
    // Back on the list: its first page again, as the back-end holds it now.
    if (self) {
        page = 0;
        getListShift();
    }
}

QCoro::Task<> ShiftManagementCtrlImp::openShiftFromBanner()
{
    if (m_busy)
        co_return;
    m_busy = true;
    const QPointer<ShiftManagementCtrlImp> self(this);
    // Made before the first wait, so each way out of the coroutine clears the flag: no input, an
    // offline return or a finished open.
    BusyScope scope{self, &m_busy};
    const std::optional<ShiftInputModel> input = co_await showMoneyInput(ShiftActionEnum::open);
    if (!self || !input)
        co_return;
    co_await openShift(input->note, input->amount);
}

QCoro::Task<> ShiftManagementCtrlImp::closeShiftOfRow(int row)
{
    if (m_busy || row < 0 || row >= m_items.size())
        co_return;
    // A copy, not a reference: a refresh may replace m_items while the sheet is open, and the
    // close below needs this shift's id and expected cash.
    const ShiftDetailModel shift = m_items.at(row);
    if (shift.status == ShiftStatusEnum::finished)
        co_return;
    // Raised only past the checks above, because nothing would clear it before the scope below
    // exists.
    m_busy = true;
    const QPointer<ShiftManagementCtrlImp> self(this);
    BusyScope scope{self, &m_busy};
    const std::optional<ShiftInputModel> input = co_await showMoneyInput(ShiftActionEnum::close);
    if (!self || !input)
        co_return;
    co_await closeShift(input->note, shift.expectedCash.value_or(0.0), input->amount, shift.id);
}

} // namespace qorv::shift
