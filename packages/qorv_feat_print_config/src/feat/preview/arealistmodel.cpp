/*
 * Keeps the areas in one flat list and serves them to the view by role. setAreas replaces the
 * whole list with a model reset, while setPrinted changes one flag in place and reports just that
 * row and role.
 */
#include "arealistmodel.h"

#include <algorithm>

namespace qorv {

AreaListModel::AreaListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void AreaListModel::setAreas(QList<PrintInfoModel> areas)
{
    // Taken before the swap: replacing 3 areas by 3 others resets the rows but does not signal a
    // new count.
    const int before = count();
    beginResetModel();
    m_areas = std::move(areas);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

const PrintInfoModel *AreaListModel::at(int row) const
{
    // The pointer leads into m_areas, so it must not be kept across setAreas.
    return row >= 0 && row < m_areas.size() ? &m_areas.at(row) : nullptr;
}

void AreaListModel::setPrinted(int row, bool printed)
{
    if (row < 0 || row >= m_areas.size() || m_areas.at(row).isPrinted == printed)
        return;
    m_areas[row].isPrinted = printed;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {PrintedRole});
}

bool AreaListModel::allPrinted() const
{
    return std::all_of(m_areas.cbegin(), m_areas.cend(), [](const PrintInfoModel &a) { return a.isPrinted; });
}

int AreaListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant AreaListModel::data(const QModelIndex &index, int role) const
{
    const PrintInfoModel *area = index.isValid() ? at(index.row()) : nullptr;
    if (!area)
        return {};
    switch (role) {
    case NameRole: return area->processingAreaName;
    case PrintedRole: return area->isPrinted;
    default: return {};
    }
}

QHash<int, QByteArray> AreaListModel::roleNames() const
{
    return {{NameRole, "name"}, {PrintedRole, "printed"}};
}

} // namespace qorv
