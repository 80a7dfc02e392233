#pragma once

#include "offlineorderrecords.h"
#include "orderutilsdbrepository.h"
#include "repository/hive/baserepositoryhive.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <set>

namespace qorv {

class BoxDataHiveImp;
class Clock;

/// Writes offline bills: the bill, its lines, its payment and, for a new bill, its number and the
/// store's counter, all in one transaction, so a save is there whole or not at all.
class CreateOrderOfflineRepository : public BaseRepositoryHive
{
public:
    /// New ids are drawn from 1 to this (0 stands for "not stored yet").
    static constexpr qint64 MaxId = 899'999;

    /// `maxId` narrows the range of new ids (a test hook: a small range fills up).
    CreateOrderOfflineRepository(const BoxDataHiveImp &hive, const Clock &clock, qint64 maxId = MaxId);

    /// Stores the bill (id 0: a new bill, numbered "DH" and the store's next number), its lines
    /// and its payment; earlier lines and payments of the bill are replaced. On success the given
    /// records carry their ids, bill id, times and (the bill) its number. Saves run one at a
    /// time: nothing between taking the number and committing it gives the event loop a turn.
    QCoro::Task<BaseResponseHive<QString>> importBillOfflineDb(std::shared_ptr<OrderModelOffline> bill,
        QList<std::shared_ptr<OrderProductOffline>> lines, std::shared_ptr<PaymentOffline> payment);
    /// The same, done at once.
    BaseResponseHive<QString> saveBill(
        OrderModelOffline &bill, QList<std::shared_ptr<OrderProductOffline>> &lines, PaymentOffline &payment);

    /// Removes the line records of the bill.
    void deleteOldProduct(qint64 billId);

private:
    /// A random id from 1 to m_maxId that is no key of `box`, not in `taken` and not `alsoTaken`;
    /// 0 when none is left.
    [[nodiscard]] qint64 freeId(
        const Box &box, std::set<qint64> &taken, const std::function<bool(qint64)> &alsoTaken = {}) const;
    [[nodiscard]] BaseResponseHive<QString> refuse(const QString &why) const;

    const BoxDataHiveImp &m_hive;
    const Clock &m_clock;
    OrderUtilsDbRepository m_numbers;
    qint64 m_maxId = MaxId;
};

} // namespace qorv
