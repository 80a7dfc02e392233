#pragma once

#include "offlineorderrecords.h"
#include "platform/store/localstore.h"
#include "repository/hive/baserepositoryhive.h"

#include <optional>

namespace qorv {

class BoxDataHiveImp;

/// The per-store numbering of offline bills: the counter box keeps, per store, the last number
/// given; a new bill of the store is "DH" followed by the next one.
class OrderUtilsDbRepository : public BaseRepositoryHive
{
public:
    explicit OrderUtilsDbRepository(const BoxDataHiveImp &hive);

    /// The store's last number, 0 when it has no counter.
    [[nodiscard]] BaseResponseHive<qint64> getOrderLatestCode2(qint64 comId) const;
    /// Stores `counter.latestCode2` as the last number of `counter.comId`.
    BaseResponseHive<QString> importOrderLatestCode2(OrderUtilsDb counter);

    /// The number the next new bill of the store gets: past its counter and past every number its
    /// stored bills carry, so a counter that was lost never hands out a number twice. Fails when
    /// the counter cannot be read.
    [[nodiscard]] BaseResponseHive<qint64> nextNumber(qint64 comId) const;
    /// The write that makes `number` the store's last, for a write over several boxes.
    [[nodiscard]] BoxChange counterChange(qint64 comId, qint64 number) const;

    /// "DH" and the number; the number of such a text (nothing for another text).
    [[nodiscard]] static QString code2Of(qint64 number);
    [[nodiscard]] static std::optional<qint64> numberOf(const QString &code2);

private:
    /// The store's counter record and its key, if it has one.
    [[nodiscard]] std::optional<std::pair<BoxKey, std::shared_ptr<OrderUtilsDb>>> counterOf(qint64 comId) const;
    /// Why the counter box cannot be trusted now, or nothing.
    [[nodiscard]] std::optional<QString> unreadableCounter() const;

    const BoxDataHiveImp &m_hive;
};

} // namespace qorv
