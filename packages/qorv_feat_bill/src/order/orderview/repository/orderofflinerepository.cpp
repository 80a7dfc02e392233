/*
 * Lists, reads, re-states and deletes the offline bills, which lie across three boxes: bills,
 * their lines and their payments. Each operation first asks notOpen() and leaves through refuse()
 * when it gets a reason, so the code after that check can dereference the store and the boxes. The
 * bill index supplies the keys of a bill's lines and payments. Changes are gathered as a list of
 * BoxChange entries and given to the store in a single writeBoxes call.
 */
#include "orderofflinerepository.h"

#include "data/boxdatahiveimp.h"
#include "data/offlinelog.h"

#include "platform/store/localstore.h"

#include <algorithm>

namespace qorv {

namespace {
// The reason goes both to the log and into the failed response, while `what` is only logged. T
// does not appear in the parameters, so a caller has to name it.
template<class T> BaseResponseHive<T> refuse(const char *what, const QString &why)
{
    qCWarning(lcOffline).noquote() << what << why;
    return BaseResponseHive<T>::failure(why);
}
} // namespace

OrderOfflineRepository::OrderOfflineRepository(std::shared_ptr<const BoxDataHiveImp> hive)
    : m_hive(std::move(hive))
{
}

std::optional<QString> OrderOfflineRepository::notOpen() const
{
    // The order of the tests matters: the store is reached through the holder, and the boxes are
    // looked at only once both are there.
    if (!m_hive || !m_hive->store())
        return QStringLiteral("the offline store is not open");
    for (const auto *box : {&m_hive->orderBox(), &m_hive->orderProductBox(), &m_hive->orderPaymentBox()}) {
        if (!*box || !(*box)->isOpen())
            return QStringLiteral("an offline bill box is not open");
    }
    return std::nullopt;
}

BaseResponseHive<OrderOfflineRepository::Bills> OrderOfflineRepository::getListOrderOffline(
    const OrderOfflineRequest &request) const
{
    if (const auto why = notOpen())
        return refuse<Bills>("the offline bills cannot be listed:", *why);
    Bills out;
    // Another store's bills stay in the box until they are sent; they are never this one's.
    const std::optional<qint64> comId = m_hive->comId();
    // With no store logged in the answer is a success with an empty list, so a caller cannot tell
    // it from a store without offline bills.
    if (!comId)
        return BaseResponseHive<Bills>::success(std::move(out));
    for (const QVariant &v : m_hive->orderBox()->values()) {
        auto bill = v.value<std::shared_ptr<OrderModelOffline>>();
        // A value that holds no bill pointer of this type converts to null and is passed over,
        // like a bill of another store.
        if (!bill || bill->comId != *comId)
            continue;
        // A request without a status lets bills of every status through.
        if (request.status && bill->status != *request.status)
            continue;
        // The list shares the record the value points to; the bill itself is not copied.
        out.listResult.append(std::move(bill));
    }
    return BaseResponseHive<Bills>::success(std::move(out));
}

BaseResponseHive<OrderOfflineDetailResponse> OrderOfflineRepository::getOrderOfflineDetail(qint64 billId) const
{
    if (const auto why = notOpen())
        return refuse<OrderOfflineDetailResponse>("an offline bill cannot be read:", *why);
    OrderOfflineDetailResponse detail;
    detail.order = m_hive->orderBox()->getRecord<OrderModelOffline>(billId);
    // The record must also carry the id it is stored under. A missing id counts as 0, so under key
    // 15 such a record is reported as no bill.
    if (!detail.order || detail.order->id.value_or(0) != billId)
        return refuse<OrderOfflineDetailResponse>(
            "an offline bill cannot be read:", QStringLiteral("no offline bill %1").arg(billId));
    const OfflineBillIndex &index = m_hive->billIndex();
    // A key without a record is skipped, so the detail can hold fewer lines than the index names.
    for (const BoxKey &key : index.linesOf(billId)) {
        if (auto line = m_hive->orderProductBox()->getRecord<OrderProductOffline>(key))
            detail.products.append(std::move(line));
    }
    // Line ids are drawn at random, so the box's order is not the bill's: the lines go in the
    // order the cashier put them in.
    std::stable_sort(detail.products.begin(), detail.products.end(),
        [](const auto &a, const auto &b) { return a->position < b->position; });
    // Payments stay in the order the index gives; only the lines are sorted.
    for (const BoxKey &key : index.paymentsOf(billId)) {
        if (auto payment = m_hive->orderPaymentBox()->getRecord<PaymentOffline>(key))
            detail.payments.append(std::move(payment));
    }
    return BaseResponseHive<OrderOfflineDetailResponse>::success(std::move(detail));
}

BaseResponseHive<bool> OrderOfflineRepository::changeActivateOrder(
    qint64 active, std::optional<QString> errorMessage, qint64 billId)
{
    // Being a list of one, this also answers success, with nothing written, when the bill is no
    // longer stored.
    return changeActivateOrders({{billId, active, std::move(errorMessage)}});
}

BaseResponseHive<bool> OrderOfflineRepository::changeActivateOrders(const QList<StateChange> &changes)
{
    if (const auto why = notOpen())
        return refuse<bool>("the offline states cannot be written:", *why);
    const auto &bills = m_hive->orderBox();
    QList<BoxChange> writes;
    for (const StateChange &change : changes) {
        const auto stored = bills->getRecord<OrderModelOffline>(change.billId);
        if (!stored)
            continue; // deleted meanwhile
        // A copy: the box's record changes only once the write is committed.
        auto changed = std::make_shared<OrderModelOffline>(*stored);
        changed->active = change.active;
        // Overwritten even when the change carries no message, so an old error does not outlast
        // the state it belonged to.
        changed->errorMessage = change.errorMessage;
        writes.append(BoxChange::put(bills, change.billId, QVariant::fromValue(changed)));
    }
    // Nothing to write is a success: the list was empty, or none of its bills is stored any more.
    if (writes.isEmpty())
        return BaseResponseHive<bool>::success(true);
    if (!m_hive->store()->writeBoxes(writes))
        return refuse<bool>("the offline states could not be written:", m_hive->store()->lastError());
    return BaseResponseHive<bool>::success(true);
}

BaseResponseHive<bool> OrderOfflineRepository::deleteByOrderId(qint64 billId)
{
    if (const auto why = notOpen())
        return refuse<bool>("an offline bill cannot be deleted:", *why);
    // The removals are collected in full before the write, while the index still knows the bill. A
    // bill with two lines and one payment gives four removals in one call.
    QList<BoxChange> removals{BoxChange::remove(m_hive->orderBox(), billId)};
    for (const BoxKey &key : m_hive->billIndex().linesOf(billId))
        removals.append(BoxChange::remove(m_hive->orderProductBox(), key));
    for (const BoxKey &key : m_hive->billIndex().paymentsOf(billId))
        removals.append(BoxChange::remove(m_hive->orderPaymentBox(), key));
    if (!m_hive->store()->writeBoxes(removals))
        return refuse<bool>("an offline bill could not be deleted:", m_hive->store()->lastError());
    return BaseResponseHive<bool>::success(true);
}

} // namespace qorv
