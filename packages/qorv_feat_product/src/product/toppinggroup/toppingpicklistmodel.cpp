/*
 * Keeps the ticks as a set of product ids beside the rows and adds each row's tick to its record
 * when that is read.
 */
#include "toppingpicklistmodel.h"

namespace qorv::product {

void ToppingPickListModel::setSelectedIds(QSet<qint64> ids)
{
    // The new set is in place before a row is refreshed, so a re-read sees the new tick. Going
    // from {1, 2} to {2, 3} refreshes the rows of 1 and 3 only.
    const QSet<qint64> before = std::exchange(m_selectedIds, std::move(ids));
    for (int row = 0; row < count(); ++row) {
        const qint64 id = at(row).id;
        if (before.contains(id) != m_selectedIds.contains(id))
            refreshRow(row);
    }
}

QVariantMap ToppingPickListModel::recordAt(int row) const
{
    QVariantMap record = RecordListModel<ProductItemResponseList>::recordAt(row);
    record.insert(QStringLiteral("selected"), isSelected(row));
    return record;
}

} // namespace qorv::product
