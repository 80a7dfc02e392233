/*
 * Holds the card identities as a flat list and tells the views about each change: a drop as a row
 * move, a new set or a stored order as a model reset.
 */
#include "homechartlistmodel.h"

namespace qorv::report {

QVariant HomeChartListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != IdentityRole)
        return {};
    return m_identities.at(index.row());
}

QHash<int, QByteArray> HomeChartListModel::roleNames() const
{
    return {{IdentityRole, "identity"}};
}

void HomeChartListModel::setIdentities(QList<int> identities)
{
    beginResetModel();
    m_identities = std::move(identities);
    endResetModel();
    Q_EMIT countChanged();
}

bool HomeChartListModel::reorder(int oldPosition, int newPosition)
{
    if (oldPosition < 0 || oldPosition >= count() || newPosition < 0 || newPosition > count())
        return false;
    // Taking the card out shifts later gaps up by one. With three cards, moving 0 to gap 2 lands
    // at 1, while gaps 0 and 1 both mean its own place, which beginMoveRows would refuse.
    const int target = oldPosition < newPosition ? newPosition - 1 : newPosition;
    if (target == oldPosition)
        return false;
    // beginMoveRows takes the gap counted with the row still in place: the drop's own number.
    if (!beginMoveRows({}, oldPosition, oldPosition, {}, newPosition))
        return false;
    m_identities.move(oldPosition, target);
    endMoveRows();
    return true;
}

void HomeChartListModel::applyOrder(const ChartOrderManagement::OrderMap &order)
{
    QList<int> remaining = m_identities;
    QList<int> ordered;
    for (const auto &entry : order) {
        const int at = int(remaining.indexOf(entry.second));
        if (at < 0)
            continue;
        // Taking the card out of the remaining list keeps a repeated identity in the order from
        // placing one card twice.
        ordered.append(remaining.takeAt(at));
    }
    if (ordered == m_identities)
        return;
    setIdentities(ordered);
}

} // namespace qorv::report
