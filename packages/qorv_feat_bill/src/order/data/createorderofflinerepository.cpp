#include "createorderofflinerepository.h"

#include "boxdatahiveimp.h"
#include "offlinelog.h"
#include "platform/clock/clock.h"
#include "platform/store/localstore.h"
#include "platform/tr/tr.h"

#include <QRandomGenerator>

#include <algorithm>

namespace qorv {

CreateOrderOfflineRepository::CreateOrderOfflineRepository(const BoxDataHiveImp &hive, const Clock &clock, qint64 maxId)
    : m_hive(hive)
    , m_clock(clock)
    , m_numbers(hive)
    , m_maxId(std::clamp<qint64>(maxId, 1, MaxId))
{
}

qint64 CreateOrderOfflineRepository::freeId(
    const Box &box, std::set<qint64> &taken, const std::function<bool(qint64)> &alsoTaken) const
{
    // Drawn ids that are in use are drawn again: a stored bill, line or payment must never be
    // overwritten by a new one. A box nearly full is searched from a random start.
    auto *random = QRandomGenerator::global();
    auto isFree
        = [&](qint64 id) { return taken.count(id) == 0 && !box.containsKey(id) && !(alsoTaken && alsoTaken(id)); };
    for (int attempt = 0; attempt < 64; ++attempt) {
        const qint64 id = qint64(random->bounded(1, int(m_maxId) + 1));
        if (isFree(id)) {
            taken.insert(id);
            return id;
        }
    }
    const qint64 start = qint64(random->bounded(1, int(m_maxId) + 1));
    for (qint64 i = 0; i < m_maxId; ++i) {
        const qint64 id = (start - 1 + i) % m_maxId + 1;
        if (isFree(id)) {
            taken.insert(id);
            return id;
        }
    }
    return 0;
}

BaseResponseHive<QString> CreateOrderOfflineRepository::refuse(const QString &why) const
{
    qCWarning(lcOffline).noquote() << "an offline bill was not saved:" << why;
    return BaseResponseHive<QString>::failure(why);
}

QCoro::Task<BaseResponseHive<QString>> CreateOrderOfflineRepository::importBillOfflineDb(
    std::shared_ptr<OrderModelOffline> bill, QList<std::shared_ptr<OrderProductOffline>> lines,
    std::shared_ptr<PaymentOffline> payment)
{
    if (!bill || !payment)
        co_return refuse(QStringLiteral("no bill or no payment"));
    co_return saveBill(*bill, lines, *payment);
}

BaseResponseHive<QString> CreateOrderOfflineRepository::saveBill(
    OrderModelOffline &bill, QList<std::shared_ptr<OrderProductOffline>> &lines, PaymentOffline &payment)
{
    LocalStore *store = m_hive.store();
    const auto &bills = m_hive.orderBox();
    const auto &lineBox = m_hive.orderProductBox();
    const auto &payments = m_hive.orderPaymentBox();
    for (const auto *box : {&bills, &lineBox, &payments, &m_hive.orderUtilsBox()}) {
        if (!store || !*box || !(*box)->isOpen())
            return refuse(tr_(QStringLiteral("Dữ liệu đơn hàng offline chưa mở")));
    }
    for (const auto &line : std::as_const(lines)) {
        if (!line)
            return refuse(QStringLiteral("an empty line"));
    }

    // Everything is built on copies: the records in the boxes (and the caller's) change only
    // once the transaction is committed.
    auto storedBill = std::make_shared<OrderModelOffline>(bill);
    QList<BoxChange> changes;
    changes.reserve(lines.size() + 3); // the bill, its lines, the payment and the counter
    const bool isNew = bill.id.value_or(0) == 0;
    std::set<qint64> takenBills;
    std::optional<qint64> number;
    if (isNew) {
        const auto next = m_numbers.nextNumber(bill.comId);
        if (!next.ok()) {
            // Never a bill with a number that may already be taken.
            qCWarning(lcOffline) << "an offline bill was not saved: its number cannot be taken";
            return {next.status, next.message, std::nullopt};
        }
        number = *next.data;
        // Nor an id that lines or payments left behind still point to: they would become its own.
        const OfflineBillIndex &index = m_hive.billIndex();
        storedBill->id = freeId(*bills, takenBills, [&index](qint64 id) { return index.isReferenced(id); });
        storedBill->code2 = OrderUtilsDbRepository::code2Of(*number);
    } else if (const auto earlier = bills->getRecord<OrderModelOffline>(*bill.id);
               earlier && !earlier->code2.isEmpty()) {
        // A stored bill keeps the number it was given.
        storedBill->code2 = earlier->code2;
    }
    if (storedBill->id.value_or(0) == 0)
        return refuse(QStringLiteral("no free bill id is left"));
    const qint64 billId = *storedBill->id;
    const QDateTime now = m_clock.now();
    storedBill->updateTime = now;
    if (!storedBill->createTime)
        storedBill->createTime = now;
    changes.append(BoxChange::put(bills, billId, QVariant::fromValue(storedBill)));

    if (!isNew) {
        // The bill's earlier lines and payments go; what this save writes under the same keys is
        // put after them, so it stays.
        for (const BoxKey &key : m_hive.billIndex().linesOf(billId))
            changes.append(BoxChange::remove(lineBox, key));
        for (const BoxKey &key : m_hive.billIndex().paymentsOf(billId))
            changes.append(BoxChange::remove(payments, key));
    }

    std::set<qint64> takenLines; // the ids the given lines bring are not drawn for the others
    for (const auto &line : std::as_const(lines)) {
        if (line->id != 0)
            takenLines.insert(line->id);
    }
    QList<std::shared_ptr<OrderProductOffline>> storedLines;
    for (const auto &line : std::as_const(lines)) {
        auto stored = std::make_shared<OrderProductOffline>(*line);
        if (stored->id == 0)
            stored->id = freeId(*lineBox, takenLines);
        if (stored->id == 0)
            return refuse(QStringLiteral("no free line id is left"));
        stored->billId = billId;
        stored->updateTime = now;
        if (!stored->createTime)
            stored->createTime = now;
        changes.append(BoxChange::put(lineBox, stored->id, QVariant::fromValue(stored)));
        storedLines.append(std::move(stored));
    }

    auto storedPayment = std::make_shared<PaymentOffline>(payment);
    std::set<qint64> takenPayments;
    if (storedPayment->id == 0)
        storedPayment->id = freeId(*payments, takenPayments);
    if (storedPayment->id == 0)
        return refuse(QStringLiteral("no free payment id is left"));
    storedPayment->billId = billId;
    storedPayment->updateTime = now;
    if (!storedPayment->createTime)
        storedPayment->createTime = now;
    changes.append(BoxChange::put(payments, storedPayment->id, QVariant::fromValue(storedPayment)));

    if (number)
        changes.append(m_numbers.counterChange(bill.comId, *number));

    if (!store->writeBoxes(changes))
        return refuse(store->lastError());

    // Committed: the caller's records now say what was stored.
    bill = *storedBill;
    for (qsizetype i = 0; i < lines.size(); ++i)
        *lines[i] = *storedLines[i];
    payment = *storedPayment;
    return BaseResponseHive<QString>::success(QStringLiteral("Thành công!"));
}

void CreateOrderOfflineRepository::deleteOldProduct(qint64 billId)
{
    const auto &lineBox = m_hive.orderProductBox();
    if (!lineBox || !lineBox->isOpen()) {
        qCWarning(lcOffline) << "the lines of offline bill" << billId << "cannot be removed: the box is not open";
        return;
    }
    if (!lineBox->removeAll(m_hive.billIndex().linesOf(billId)))
        qCWarning(lcOffline) << "the lines of offline bill" << billId
                             << "could not be removed:" << lineBox->lastError();
}

} // namespace qorv
