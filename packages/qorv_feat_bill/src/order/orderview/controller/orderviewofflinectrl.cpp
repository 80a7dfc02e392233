/*
 * Shows the offline bills held on the device and sends the waiting ones to the back-end. Reads go
 * through the local repository and fill two models: the owning list's rows and this controller's
 * own offline list with its waiting count. A send claims the synchronisation, posts the mapped
 * bills, writes each result as the bill's new state and then refreshes the screens, the claim
 * being released last. Because the controller may be destroyed while a request is pending, the
 * coroutines hold a guarded pointer and test it before touching members again.
 */
#include "orderviewofflinectrl.h"

#include "orderviewctrl.h"

#include "data/boxdatahiveimp.h"
#include "data/offlinemappers.h"
#include "utils/orderutils.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "theme/appstr.h"
#include "utils/appconfig.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcOfflineSync, "qorv.bill.offlinesync")

constexpr qint64 kSent = OrderResponse::Synchronised;
// The one state a bill is sent from; a result moves it to kSent or kRefused, and no result leaves
// it here.
constexpr qint64 kWaiting = OrderResponse::WaitingForSync;
constexpr qint64 kRefused = OrderResponse::SyncFailed;

/// Releases the synchronisation when the task that claimed it ends, however it ends.
class SyncRelease
{
public:
    explicit SyncRelease(std::function<void()> release)
        : m_release(std::move(release))
    {
    }
    // A copy would run the release twice, and the second run could free a synchronisation claimed
    // by a later task.
    SyncRelease(const SyncRelease &) = delete;
    SyncRelease &operator=(const SyncRelease &) = delete;
    ~SyncRelease() { m_release(); }

private:
    std::function<void()> m_release;
};
} // namespace

// The ui, tr and appConfig services must be set, as they are dereferenced here, and `list` is held
// by reference, so it must outlive this object. The offline list model is a child of this object,
// which therefore deletes it.
OrderViewOfflineCtrl::OrderViewOfflineCtrl(OrderViewCtrl &list, const Services &services, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_ui(*services.ui)
    , m_tr(*services.tr)
    , m_appConfig(*services.appConfig)
    , m_hive(BoxDataHiveImp::registered(services))
    , m_localRepository(m_hive)
    , m_syncRepository(&list)
    , m_offlineList(new RecordListModel<OrderResponse>(this))
{
}

OrderViewOfflineCtrl::~OrderViewOfflineCtrl() = default;

// Stores the filter without reading anything; the rows and the count follow at the next fetch.
void OrderViewOfflineCtrl::setStatus(std::optional<int> status)
{
    m_request.status = status;
}

void OrderViewOfflineCtrl::setPendingCount(int count)
{
    if (m_pendingCount == count)
        return;
    m_pendingCount = count;
    Q_EMIT pendingCountChanged();
}

void OrderViewOfflineCtrl::reportListFailure()
{
    // Both reads of a refresh fail alike: the cashier is told once, and the banner stays.
    const QString why = m_tr.t(QStringLiteral("bills_offlineReadError"));
    if (m_listError == why)
        return;
    m_listError = why;
    Q_EMIT listErrorChanged();
    m_ui.showSnackBar(why, 2000, false);
}

void OrderViewOfflineCtrl::clearListFailure()
{
    if (m_listError.isEmpty())
        return;
    m_listError.clear();
    Q_EMIT listErrorChanged();
}

// Null entries are skipped, and the surviving rows keep the order of `bills`.
QList<OrderResponse> OrderViewOfflineCtrl::rowsOf(
    const QList<std::shared_ptr<OrderModelOffline>> &bills, const std::function<bool(qint64)> &keepState)
{
    QList<OrderResponse> rows;
    for (const auto &bill : bills) {
        if (bill && keepState(bill->active))
            rows.append(mapToOrderResponseBE(*bill));
    }
    return rows;
}

// Fills the list in one of two ways: offline bills replace all its rows when the device is offline
// or the offline view is on, otherwise they are placed in front of the back-end's rows.
QCoro::Task<> OrderViewOfflineCtrl::fetchListOrderFromHive(bool isLoadmore)
{
    if (!m_hive)
        co_return; // a run without the offline store has no offline bills
    const auto read = m_localRepository.getListOrderOffline(m_request);
    if (!read.ok()) {
        reportListFailure(); // the rows stay as they are
        co_return;
    }
    const auto &bills = read.data->listResult;
    RecordListModel<OrderResponse> &items = m_list.items();
    const bool offline = isOffline(m_appConfig);
    if (m_list.isShowListOffline() || offline) {
        // Offline, bills of every state are listed; online in the offline view, just the waiting
        // ones. With one sent, one refused and one waiting bill that gives three rows or one.
        items.setItems(rowsOf(bills, [offline](qint64 state) { return offline || state == kWaiting; }));
        co_return;
    }
    if (isLoadmore)
        co_return;
    // A first page again must not list the offline rows twice: the earlier ones go first.
    for (int row = items.count() - 1; row >= 0; --row) {
        // Walking from the last row down keeps the indexes still to be visited valid after a
        // removal.
        if (items.at(row).active != OrderResponse::FromBackEnd)
            items.removeAt(row);
    }
    const QList<OrderResponse> rows
        = rowsOf(bills, [](qint64 state) { return state == kWaiting || state == kRefused; });
    // Inserting at the growing index keeps the order: A and B before a back-end row X give A, B,
    // X, whereas inserting each at 0 would give B, A, X.
    for (int i = 0; i < rows.size(); ++i)
        items.insert(i, rows.at(i));
}

QCoro::Task<> OrderViewOfflineCtrl::fetchQuantityListOrderOffline()
{
    if (!m_hive) {
        m_offlineList->clear();
        setPendingCount(0);
        co_return;
    }
    const auto read = m_localRepository.getListOrderOffline(m_request);
    if (!read.ok()) {
        // Not an empty list with a count of 0: that would say nothing waits while bills may.
        reportListFailure();
        co_return;
    }
    // A successful read here is what ends the error state, so a later failure is announced again.
    clearListFailure();
    const auto &bills = read.data->listResult;
    m_offlineList->setItems(rowsOf(bills, [](qint64) { return true; }));
    // The model takes every bill read but the count takes the waiting ones: five bills of which
    // two wait give five rows and a count of 2.
    setPendingCount(int(
        std::count_if(bills.begin(), bills.end(), [](const auto &bill) { return bill && bill->active == kWaiting; })));
}

QCoro::Task<> OrderViewOfflineCtrl::refreshPage()
{
    const QPointer<OrderViewOfflineCtrl> alive(this);
    co_await fetchListOrderFromHive();
    if (alive)
        co_await fetchQuantityListOrderOffline();
}

// Test and claim happen without a suspension between them, so two tasks on the same thread cannot
// both get through. Each bill must carry its `order`, which is dereferenced to record the ids
// being sent.
bool OrderViewOfflineCtrl::beginSync(const QList<OrderOfflineDetailResponse> &bills)
{
    if (m_isSyncing)
        return false;
    m_isSyncing = true;
    const QVariantList open = m_ui.sheets();
    // The sheet is noted now because another may be on top by the time the reply arrives; 0 means
    // none was open.
    m_syncSheet = open.isEmpty() ? 0 : open.last().toMap().value(QStringLiteral("id")).toULongLong();
    for (const auto &bill : bills)
        m_sending.insert(bill.order->id.value_or(0));
    Q_EMIT isSyncingChanged();
    return true;
}

bool OrderViewOfflineCtrl::isSheetOpen(quint64 sheet) const
{
    const QVariantList open = m_ui.sheets();
    return std::any_of(open.begin(), open.end(),
        [sheet](const QVariant &s) { return s.toMap().value(QStringLiteral("id")).toULongLong() == sheet; });
}

// The fields are reset before the signal, so whatever reacts to it already sees the
// synchronisation as over and the bills as deletable.
void OrderViewOfflineCtrl::endSync()
{
    m_syncSheet = 0;
    m_sending.clear();
    if (!m_isSyncing)
        return;
    m_isSyncing = false;
    Q_EMIT isSyncingChanged();
}

// No value means the read failed, while an empty list means nothing waits; syncMultilOrder stops
// on the first and still refreshes on the second.
std::optional<QList<OrderOfflineDetailResponse>> OrderViewOfflineCtrl::waitingBills()
{
    if (!m_hive)
        return QList<OrderOfflineDetailResponse>();
    // A default request is used instead of m_request, so the selected tab's status does not narrow
    // what is sent.
    const auto read = m_localRepository.getListOrderOffline({});
    if (!read.ok()) {
        reportListFailure();
        return std::nullopt;
    }
    QList<OrderOfflineDetailResponse> out;
    for (const auto &bill : read.data->listResult) {
        if (!bill || bill->active != kWaiting)
            continue;
        const auto detail = m_localRepository.getOrderOfflineDetail(bill->id.value_or(0));
        // A bill whose detail cannot be read is left out of this batch and its state is not
        // touched.
        if (detail.ok())
            out.append(*detail.data);
    }
    return out;
}

// Reads the bill afresh instead of relying on the row tapped, which may be outdated, then claims,
// posts, applies the results and refreshes.
QCoro::Task<> OrderViewOfflineCtrl::orderAsync(qint64 billId)
{
    if (m_isSyncing) {
        qCInfo(lcOfflineSync) << "a synchronisation is running: bill" << billId << "is not sent now";
        co_return;
    }
    const auto detail = m_localRepository.getOrderOfflineDetail(billId);
    const std::optional<qint64> comId = m_hive ? m_hive->comId() : std::nullopt;
    // The order of the tests matters: the detail and the store id are read only once they are
    // known to exist. Without an offline store there is no store id, so the bill is turned down
    // here.
    if (!detail.ok() || !comId || detail.data->order->comId != *comId || detail.data->order->active != kWaiting) {
        // Gone, another store's, sent or refused already: a refused bill keeps its error.
        qCWarning(lcOfflineSync) << "offline bill" << billId << "is not waiting to be sent";
        m_ui.showSnackBar(m_tr.t(QStringLiteral("bills_offlineBillNotWaiting")), 2000, false);
        co_await refreshPage();
        co_return;
    }
    const QList<OrderOfflineDetailResponse> bills{*detail.data};
    if (!beginSync(bills))
        co_return;
    const QPointer<OrderViewOfflineCtrl> alive(this);
    // Created after the claim succeeded, so a task that was turned away never releases another's.
    // It lives until the coroutine ends, which keeps isSyncing true and the noted sheet available
    // throughout backFunc.
    const SyncRelease release([alive] {
        if (alive)
            alive->endSync();
    });
    SyncReply reply = co_await syncOrder(bills);
    if (!alive)
        co_return;
    // A reply without results writes nothing; passing it on would put the "not confirmed" message
    // on every bill sent.
    if (reply && !reply->data.isEmpty())
        checkOrderSync(bills, reply->data);
    co_await backFunc(std::move(reply));
}

QCoro::Task<> OrderViewOfflineCtrl::syncMultilOrder(bool isGetBack)
{
    if (m_isSyncing) {
        qCInfo(lcOfflineSync) << "a synchronisation is running: the waiting bills are not sent again";
        co_return;
    }
    const auto bills = waitingBills();
    // The claim is made even for an empty list, since it also notes the sheet that backFunc may
    // close.
    if (!bills || !beginSync(*bills))
        co_return;
    const QPointer<OrderViewOfflineCtrl> alive(this);
    const SyncRelease release([alive] {
        if (alive)
            alive->endSync();
    });
    if (bills->isEmpty()) {
        // Nothing waits: nothing to post, the screens are only brought up to date.
        co_await backFunc(std::nullopt, isGetBack);
        co_return;
    }
    SyncReply reply = co_await syncOrder(*bills);
    if (!alive)
        co_return;
    if (reply && !reply->data.isEmpty())
        checkOrderSync(*bills, reply->data);
    co_await backFunc(std::move(reply), isGetBack);
}

// Collects one change per numbered bill and writes them together. If A is accepted, B is refused
// with "x" and C is not named, the changes are A to kSent without a message, B to kRefused with
// "x", and C kept at kWaiting with the "not confirmed" text.
bool OrderViewOfflineCtrl::checkOrderSync(
    const QList<OrderOfflineDetailResponse> &bills, const QList<OrderSyncResponse> &results)
{
    QList<OrderOfflineRepository::StateChange> changes;
    for (const OrderOfflineDetailResponse &bill : bills) {
        if (!bill.order || bill.order->code2.isEmpty())
            continue; // nothing can name a bill without its number
        std::optional<OrderOfflineRepository::StateChange> change;
        for (const OrderSyncResponse &result : results) {
            if (result.billInfo.code != bill.order->code2)
                continue;
            // The reply's order decides when it names a bill twice.
            const bool accepted = result.accepted();
            // There is no break after this, so a later result overwrites an earlier one: accepted
            // then refused ends as kRefused.
            change = OrderOfflineRepository::StateChange{
                bill.order->id.value_or(0), accepted ? kSent : kRefused, accepted ? std::nullopt : result.message};
        }
        // A bill the reply does not name was not taken: it waits and is sent again, and says why.
        if (!change) {
            qCWarning(lcOfflineSync) << "the synchronisation reply does not name offline bill" << bill.order->code2;
            change = OrderOfflineRepository::StateChange{
                bill.order->id.value_or(0), kWaiting, m_tr.t(QStringLiteral("bills_offlineNotConfirmed"))};
        }
        changes.append(*change);
    }
    const auto written = m_localRepository.changeActivateOrders(changes);
    if (!written.ok()) {
        // The bills stay waiting; sent again, the back-end answers them as already taken.
        m_ui.showSnackBar(m_tr.t(QStringLiteral("bills_offlineStateNotSaved")), 2000, false);
        return false;
    }
    return true;
}

bool OrderViewOfflineCtrl::changeActiveOrder(
    qint64 billId, std::optional<bool> status, std::optional<QString> errorMessage)
{
    const bool accepted = status.value_or(true);
    return m_localRepository.changeActivateOrder(accepted ? kSent : kRefused, std::move(errorMessage), billId).ok();
}

// The bills are taken by value so that the coroutine owns them while it is suspended.
QCoro::Task<OrderViewOfflineCtrl::SyncReply> OrderViewOfflineCtrl::syncOrder(QList<OrderOfflineDetailResponse> bills)
{
    QList<OrderModelBE> sent;
    sent.reserve(bills.size());
    for (const OrderOfflineDetailResponse &bill : std::as_const(bills))
        sent.append(mapToOrderModelBE(bill));
    qCInfo(lcOfflineSync) << "sending" << sent.size() << "offline bills";
    co_return co_await m_syncRepository.asyncOrderToOnline(std::move(sent));
}

// The screens are reloaded before the outcome is reported, because closing the sheet depends on a
// fresh m_pendingCount.
QCoro::Task<> OrderViewOfflineCtrl::backFunc(SyncReply reply, bool isGetBack)
{
    const QPointer<OrderViewOfflineCtrl> alive(this);
    if (m_list.isShowListOffline()) {
        co_await refreshPage();
        if (!alive)
            co_return;
        // The sheet the synchronisation was started from, when it is still open; never
        // another one opened meanwhile.
        if (m_pendingCount == 0 && isGetBack && m_syncSheet != 0 && isSheetOpen(m_syncSheet))
            m_ui.closeSheet(m_syncSheet);
    } else {
        co_await fetchQuantityListOrderOffline();
        if (!alive)
            co_return;
        co_await m_list.onRefresh();
        if (!alive)
            co_return;
    }
    // Without a reply there is no outcome to announce here; this is also the path taken when
    // nothing was waiting.
    if (!reply)
        co_return;
    if (reply->status) {
        m_ui.showSnackBar(m_tr.t(QStringLiteral("bills_noteSyncBill")), 2000, true);
        co_return;
    }
    const QString why = reply->message.isEmpty() ? QString() : reply->message.first().message;
    if (!why.isEmpty())
        m_ui.showSnackBar(why, 2000, false);
}

void OrderViewOfflineCtrl::deleteOrder(const OrderResponse &row)
{
    // The id is copied out because `row` is a reference that may be gone when the dialog is
    // answered.
    const qint64 billId = row.id;
    const QPointer<OrderViewOfflineCtrl> alive(this);
    ShowPopup::showDialogConfirm(
        m_ui, AppStr::noteDeleteBillOffline(row.code2), QStringLiteral("bills_accept"), [alive, billId] {
            if (alive)
                alive->deleteConfirmed(billId);
        });
}

QCoro::Task<> OrderViewOfflineCtrl::deleteConfirmed(qint64 billId)
{
    // Tested on confirmation and not when the dialog opens, since a synchronisation may have
    // started in between.
    if (m_sending.contains(billId)) {
        // Its reply is still to come; deleted now, a refusal could not be shown on it.
        qCWarning(lcOfflineSync) << "offline bill" << billId << "is being sent: it is not deleted";
        co_return;
    }
    const auto removed = m_localRepository.deleteByOrderId(billId);
    // A failed deletion still goes on to the refresh, so the rows show what the store holds.
    if (!removed.ok())
        m_ui.showSnackBar(m_tr.t(QStringLiteral("bills_offlineDeleteError")), 2000, false);
    const QPointer<OrderViewOfflineCtrl> alive(this);
    if (m_list.isShowListOffline()) {
        co_await refreshPage();
        co_return;
    }
    co_await fetchQuantityListOrderOffline();
    if (alive)
        co_await m_list.onRefresh();
}

void OrderViewOfflineCtrl::syncOne(qint64 billId)
{
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and runs on
    // without its task object.
    orderAsync(billId);
}

void OrderViewOfflineCtrl::syncAll(bool isGetBack)
{
    syncMultilOrder(isGetBack);
}

void OrderViewOfflineCtrl::deleteAt(int row)
{
    // `row` indexes the offline list, not the owning list's rows; an index outside it, such as -1,
    // is ignored.
    if (row >= 0 && row < m_offlineList->count())
        deleteOrder(m_offlineList->at(row));
}

} // namespace qorv
