/*
 * Exposes a list of maps to views, with one role per configured key. Role numbers follow the key
 * order, so roleNames and data must use the same offset. New rows are compared with the old ones
 * by position, and just the differences are signalled.
 */
#include "maplistmodel.h"

namespace qorv::promotion {

MapListModel::MapListModel(QStringList roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

int MapListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant MapListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Reverses the numbering of roleNames: Qt::UserRole + 1 is key 0, and built-in roles such as
    // Qt::DisplayRole turn negative and are refused.
    const int key = role - Qt::UserRole - 1;
    if (key < 0 || key >= m_roles.size())
        return {};
    return m_rows.at(index.row()).value(m_roles.at(key));
}

QHash<int, QByteArray> MapListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i).toUtf8());
    return names;
}

QVariantMap MapListModel::get(int row) const
{
    return row >= 0 && row < count() ? m_rows.at(row) : QVariantMap();
}

void MapListModel::setRows(const QList<QVariantMap> &rows)
{
    const int before = count();
    const int after = int(rows.size());
    const int kept = qMin(before, after);
    // Going from 5 rows to 3 removes rows 3 to 4 first, then compares the remaining three. Taking
    // out the first row therefore shows as changed rows plus a removal at the end.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_rows.remove(after, before - after);
        endRemoveRows();
    }
    for (int i = 0; i < kept; ++i) {
        if (m_rows.at(i) == rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        Q_EMIT dataChanged(index(i), index(i));
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_rows.append(rows.mid(before));
        endInsertRows();
    }
    if (after != before)
        Q_EMIT countChanged();
}

} // namespace qorv::promotion
