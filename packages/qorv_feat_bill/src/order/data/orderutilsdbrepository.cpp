/*
 * Numbers the offline bills of each store from two sources: the counter record in the counter box
 * and the highest number found in the stored bills' index. A caller asks nextNumber for the
 * number, then puts the change from counterChange into the same write as the bill, so nothing is
 * reserved until that write is committed. importOrderLatestCode2 writes a counter on its own
 * instead. Both reading and importing first go through unreadableCounter, because the lookups
 * below it use the box without checking it.
 */
#include "orderutilsdbrepository.h"

#include "boxdatahiveimp.h"
#include "offlinelog.h"
#include "platform/tr/tr.h"

#include <algorithm>

namespace qorv {

namespace {
const QString Prefix = QStringLiteral("DH");
} // namespace

OrderUtilsDbRepository::OrderUtilsDbRepository(const BoxDataHiveImp &hive)
    : m_hive(hive)
{
}

QString OrderUtilsDbRepository::code2Of(qint64 number)
{
    return Prefix + QString::number(number);
}

// Accepts only the prefix followed by a positive whole number: "DH12" gives 12, while "DH", "DH0",
// "DH-3" and "DH1x" give nothing.
std::optional<qint64> OrderUtilsDbRepository::numberOf(const QString &code2)
{
    if (!code2.startsWith(Prefix) || code2.size() == Prefix.size())
        return std::nullopt;
    bool ok = false;
    const qint64 n = QStringView(code2).mid(Prefix.size()).toLongLong(&ok);
    return ok && n > 0 ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<QString> OrderUtilsDbRepository::unreadableCounter() const
{
    const auto &box = m_hive.orderUtilsBox();
    if (!box || !box->isOpen())
        return tr_(QStringLiteral("Không đọc được số thứ tự đơn offline: dữ liệu chưa mở"));
    // A counter left out at the open may hold the highest number: going on would repeat it.
    if (!box->unreadable().isEmpty())
        return tr_(QStringLiteral("Không đọc được số thứ tự đơn offline: dữ liệu bị hỏng"));
    return std::nullopt;
}

// Walks the records because their keys are counter ids, not store ids; the first record of the
// store wins, and a record without a store id never matches. The box must be open.
std::optional<std::pair<BoxKey, std::shared_ptr<OrderUtilsDb>>> OrderUtilsDbRepository::counterOf(qint64 comId) const
{
    const auto &box = m_hive.orderUtilsBox();
    for (const BoxKey &key : box->keys()) {
        auto counter = box->getRecord<OrderUtilsDb>(key);
        if (counter && counter->comId == comId)
            return std::pair{key, std::move(counter)};
    }
    return std::nullopt;
}

// A store without a counter succeeds with 0, but an unreadable box fails, so a caller cannot
// mistake damaged data for a store that has no bills yet.
BaseResponseHive<qint64> OrderUtilsDbRepository::getOrderLatestCode2(qint64 comId) const
{
    if (const auto why = unreadableCounter()) {
        qCWarning(lcOffline) << "the offline counter of store" << comId << "cannot be read";
        return BaseResponseHive<qint64>::failure(*why);
    }
    const auto found = counterOf(comId);
    return BaseResponseHive<qint64>::success(found ? found->second->latestCode2.value_or(0) : 0);
}

BaseResponseHive<qint64> OrderUtilsDbRepository::nextNumber(qint64 comId) const
{
    const auto last = getOrderLatestCode2(comId);
    if (!last.ok())
        return last;
    // With a counter at 7 and a stored bill numbered 9, the result is 10. Asking again before the
    // counter or a bill is written gives the same number.
    const qint64 highest = std::max(*last.data, m_hive.billIndex().highestNumber(comId));
    return BaseResponseHive<qint64>::success(highest + 1);
}

BoxChange OrderUtilsDbRepository::counterChange(qint64 comId, qint64 number) const
{
    const auto &box = m_hive.orderUtilsBox();
    if (auto found = counterOf(comId)) {
        // A new record, so the stored one changes only once the write is committed.
        auto counter = std::make_shared<OrderUtilsDb>(*found->second);
        // The number is taken as given, even when it is lower than the stored one.
        counter->latestCode2 = number;
        return BoxChange::put(box, found->first, QVariant::fromValue(counter));
    }
    // Counter ids are the count plus one; one already taken (after a removal) moves past the highest.
    qint64 id = box->length() + 1;
    // With keys 2 and 3 left after a removal, the count gives 3, which is taken, so the new id is
    // 4.
    while (box->containsKey(id))
        ++id;
    auto counter = std::make_shared<OrderUtilsDb>();
    counter->id = id;
    counter->comId = comId;
    counter->latestCode2 = number;
    return BoxChange::put(box, id, QVariant::fromValue(counter));
}

BaseResponseHive<QString> OrderUtilsDbRepository::importOrderLatestCode2(OrderUtilsDb counter)
{
    if (const auto why = unreadableCounter()) {
        qCWarning(lcOffline) << "the offline counter cannot be written: the counter box is not readable";
        return BaseResponseHive<QString>::failure(*why);
    }
    // A missing store id is written as store 0 and a missing number as 0.
    const qint64 comId = counter.comId.value_or(0);
    const BoxChange change = counterChange(comId, counter.latestCode2.value_or(0));
    LocalStore *store = m_hive.store();
    if (!store || !store->writeBoxes({change})) {
        const QString why = store ? store->lastError() : QStringLiteral("the local store is not open");
        qCWarning(lcOffline) << "the offline counter of store" << comId << "could not be written:" << why;
        return BaseResponseHive<QString>::failure(why);
    }
    return BaseResponseHive<QString>::success(QStringLiteral("Thành công!"));
}

} // namespace qorv
