#pragma once

#include <QHash>
#include <QList>

namespace qorv {

/// Quantities by product-unit id, keys kept in the order they were first added.
class QuantityMap
{
public:
    /// Adds `quantity` to the entry of `productProductUnitId` (an entry starts at 0).
    void add(qint64 productProductUnitId, double quantity)
    {
        auto it = m_values.find(productProductUnitId);
        if (it == m_values.end()) {
            m_keys.append(productProductUnitId);
            m_values.insert(productProductUnitId, quantity);
        } else {
            *it += quantity;
        }
    }

    [[nodiscard]] bool contains(qint64 productProductUnitId) const { return m_values.contains(productProductUnitId); }
    /// The entry's quantity, 0 when there is none.
    [[nodiscard]] double value(qint64 productProductUnitId) const { return m_values.value(productProductUnitId, 0.0); }
    [[nodiscard]] const QList<qint64> &keys() const { return m_keys; }
    [[nodiscard]] qsizetype size() const { return m_keys.size(); }
    [[nodiscard]] bool isEmpty() const { return m_keys.isEmpty(); }

    /// Entry by entry: the same ids with the same quantities, whatever their order.
    friend bool operator==(const QuantityMap &a, const QuantityMap &b) { return a.m_values == b.m_values; }

private:
    QList<qint64> m_keys;
    QHash<qint64, double> m_values;
};

} // namespace qorv
