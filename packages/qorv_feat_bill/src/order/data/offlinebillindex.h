#pragma once

#include "platform/store/boxkey.h"

#include <QHashFunctions>
#include <QList>
#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

namespace qorv {

class Box;

/// Which lines and payments point to which bill, and the numbers each store's bills carry. Built
/// once from the boxes and kept up to date from their change signals (sent once a write is
/// committed), so a save looks up what it needs instead of walking whole boxes.
class OfflineBillIndex final : public QObject
{
    Q_OBJECT
public:
    void attach(std::shared_ptr<Box> bills, std::shared_ptr<Box> lines, std::shared_ptr<Box> payments);

    [[nodiscard]] QList<BoxKey> linesOf(qint64 billId) const { return m_lines.keysOf(billId); }
    [[nodiscard]] QList<BoxKey> paymentsOf(qint64 billId) const { return m_payments.keysOf(billId); }
    /// Whether a line or a payment points to the bill id.
    [[nodiscard]] bool isReferenced(qint64 billId) const
    {
        return m_lines.contains(billId) || m_payments.contains(billId);
    }
    /// The highest "DH" number among the store's bills; 0 when none carries one.
    [[nodiscard]] qint64 highestNumber(qint64 comId) const;

private:
    /// Hashed, for the lookup by key a save makes of each of its lines: a walk of a tree over every
    /// line meets a cache miss at nearly every level.
    struct KeyHash
    {
        size_t operator()(const BoxKey &key) const
        {
            return key.isText() ? qHash(key.toText()) : std::hash<qint64>{}(key.toInt());
        }
    };

    /// Key -> bill id, and bill id -> keys.
    struct Links
    {
        std::unordered_map<BoxKey, qint64, KeyHash> billOf;
        std::map<qint64, std::set<BoxKey>> keysOf_;

        void set(const BoxKey &key, std::optional<qint64> billId);
        [[nodiscard]] QList<BoxKey> keysOf(qint64 billId) const;
        [[nodiscard]] bool contains(qint64 billId) const { return keysOf_.count(billId) > 0; }
    };

    void billChanged(const BoxKey &key);
    void lineChanged(const BoxKey &key);
    void paymentChanged(const BoxKey &key);

    std::shared_ptr<Box> m_bills;
    std::shared_ptr<Box> m_lineBox;
    std::shared_ptr<Box> m_paymentBox;
    Links m_lines;
    Links m_payments;
    std::map<BoxKey, std::pair<qint64, qint64>> m_numberOf;   // bill key -> (store, number)
    std::map<qint64, std::multiset<qint64>> m_numbersOfStore; // store -> numbers
};

} // namespace qorv
