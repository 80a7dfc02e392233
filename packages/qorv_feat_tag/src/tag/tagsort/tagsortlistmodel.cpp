/*
 * Holds the kinds in shown order and renumbers them after each reset or move, so that a row's
 * record matches its place.
 */
#include "tagsortlistmodel.h"

#include "platform/record/recordio.h"

namespace qorv::tag {

void TagSortListModel::setItems(QList<TagModel> items)
{
    beginResetModel();
    m_items = std::move(items);
    // Replaces any position the items came with, before the reset ends and views read the rows.
    renumber();
    endResetModel();
    Q_EMIT countChanged();
}

void TagSortListModel::move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= count() || to >= count())
        return;
    // beginMoveRows names the row the moved one lands before, counted with it still in place.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return;
    m_items.move(from, to);
    renumber();
    endMoveRows();
    // Every row between the two places has a new number: moving 1 to 3 changes rows 1, 2 and 3.
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    Q_EMIT dataChanged(index(first), index(last));
}

QVariantMap TagSortListModel::recordAt(int row) const
{
    const TagModel &kind = m_items.at(row);
    QVariantMap map = rec::toVariantMap(kind);
    const int position = kind.sortPosition.value_or(row);
    map.insert(QStringLiteral("sortPosition"), position);
    map.insert(QStringLiteral("rank"), position + 1);
    return map;
}

void TagSortListModel::renumber()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i].sortPosition = i;
}

} // namespace qorv::tag
