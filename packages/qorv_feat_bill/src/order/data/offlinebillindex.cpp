/*
 * Keeps in-memory lookups from bills to their lines and payments, and from stores to the bill
 * numbers in use. attach() runs each key of the three boxes through the same handlers that later
 * serve the change signals, so the first build and the updates share one path. A handler gets just
 * a key and reads the record again; a record that is gone takes its entry with it. What the key
 * stood for before comes from the index itself, because the box by then holds the new state.
 */
#include "offlinebillindex.h"

#include "offlineorderrecords.h"
#include "orderutilsdbrepository.h"
#include "platform/store/box.h"

namespace qorv {

void OfflineBillIndex::Links::set(const BoxKey &key, std::optional<qint64> billId)
{
    // One lookup of each map: a save changes dozens of keys of maps that hold every line.
    const auto it = billOf.find(key);
    const bool known = it != billOf.end();
    if (known && billId && it->second == *billId)
        return;
    if (known) {
        const auto keys = keysOf_.find(it->second);
        keys->second.erase(key);
        // An emptied set has to leave the map: contains() counts map entries, so a leftover would
        // keep isReferenced() true for a bill nothing points to.
        if (keys->second.empty())
            keysOf_.erase(keys);
        if (!billId) {
            billOf.erase(it);
            return;
        }
        it->second = *billId;
    } else if (billId) {
        billOf.emplace(key, *billId);
    }
    if (billId)
        keysOf_[*billId].insert(key);
}

QList<BoxKey> OfflineBillIndex::Links::keysOf(qint64 billId) const
{
    QList<BoxKey> out;
    if (const auto it = keysOf_.find(billId); it != keysOf_.end()) {
        for (const BoxKey &key : it->second)
            out.append(key);
    }
    return out;
}

void OfflineBillIndex::attach(std::shared_ptr<Box> bills, std::shared_ptr<Box> lines, std::shared_ptr<Box> payments)
{
    // On the first call the members are still null; on a later one the old boxes must stop feeding
    // the rebuilt index.
    for (const auto &box : {m_bills, m_lineBox, m_paymentBox}) {
        if (box)
            disconnect(box.get(), nullptr, this, nullptr);
    }
    m_bills = std::move(bills);
    m_lineBox = std::move(lines);
    m_paymentBox = std::move(payments);
    m_lines = {};
    m_payments = {};
    m_numberOf.clear();
    m_numbersOfStore.clear();
    for (const BoxKey &key : m_bills->keys())
        billChanged(key);
    for (const BoxKey &key : m_lineBox->keys())
        lineChanged(key);
    for (const BoxKey &key : m_paymentBox->keys())
        paymentChanged(key);
    connect(m_bills.get(), &Box::changed, this, &OfflineBillIndex::billChanged);
    connect(m_lineBox.get(), &Box::changed, this, &OfflineBillIndex::lineChanged);
    connect(m_paymentBox.get(), &Box::changed, this, &OfflineBillIndex::paymentChanged);
}

qint64 OfflineBillIndex::highestNumber(qint64 comId) const
{
    const auto it = m_numbersOfStore.find(comId);
    // The set of a store can be there and empty, after its last numbered bill went, and rbegin()
    // of an empty set must not be read.
    return it == m_numbersOfStore.end() || it->second.empty() ? 0 : *it->second.rbegin();
}

void OfflineBillIndex::billChanged(const BoxKey &key)
{
    if (const auto it = m_numberOf.find(key); it != m_numberOf.end()) {
        auto &numbers = m_numbersOfStore[it->second.first];
        // Erasing by iterator drops one copy. If two bills carry 12 and one goes, the other 12
        // stays; erasing by value would drop both.
        numbers.erase(numbers.find(it->second.second));
        m_numberOf.erase(it);
    }
    const auto bill = m_bills->getRecord<OrderModelOffline>(key);
    if (!bill)
        return;
    if (const auto number = OrderUtilsDbRepository::numberOf(bill->code2)) {
        m_numberOf.emplace(key, std::pair{bill->comId, *number});
        m_numbersOfStore[bill->comId].insert(*number);
    }
}

void OfflineBillIndex::lineChanged(const BoxKey &key)
{
    const auto line = m_lineBox->getRecord<OrderProductOffline>(key);
    m_lines.set(key, line ? std::optional<qint64>(line->billId) : std::nullopt);
}

void OfflineBillIndex::paymentChanged(const BoxKey &key)
{
    const auto payment = m_paymentBox->getRecord<PaymentOffline>(key);
    m_payments.set(key, payment ? std::optional<qint64>(payment->billId) : std::nullopt);
}

} // namespace qorv
