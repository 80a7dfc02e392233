/*
 * Keeps the loaded entries apart from the edited names and switches and serves all three as one
 * list. reset fills the lists together, move shifts them together, and the two setters touch only
 * the edit lists, so the loaded values stay available for comparison or restoring.
 */
#include "displayconfigchildmodel.h"

namespace qorv {

QVariant DisplayConfigChildModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const int row = index.row();
    const DisplayConfigModel &e = m_entries.at(row);
    switch (role) {
    case CodeRole: return e.code;
    case DisplayNameRole: return e.displayName;
    // Name and switch come from the edit lists, the other roles from the loaded entry.
    case NameRole: return m_names.at(row);
    case ActiveRole: return m_actives.at(row);
    case HiddenAbleRole: return e.isHiddenAble;
    case RenameAbleRole: return e.isRenameAble;
    case PositionRole: return e.position;
    default: return {};
    }
}

QHash<int, QByteArray> DisplayConfigChildModel::roleNames() const
{
    return {{CodeRole, "code"}, {DisplayNameRole, "displayName"}, {NameRole, "name"}, {ActiveRole, "active"},
        {HiddenAbleRole, "isHiddenAble"}, {RenameAbleRole, "isRenameAble"}, {PositionRole, "position"}};
}

void DisplayConfigChildModel::reset(const QList<DisplayConfigModel> &entries)
{
    beginResetModel();
    m_entries = entries;
    m_names.clear();
    m_actives.clear();
    for (const auto &e : entries) {
        m_names.append(e.displayName);
        m_actives.append(e.active);
    }
    endResetModel();
    Q_EMIT countChanged();
}

void DisplayConfigChildModel::move(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    // Qt counts the destination before the move: one further when moving down.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // With rows A, B, C, move(0, 2) gives B, C, A and announces destination 3; move(2, 0) gives C,
    // A, B and announces 0.
    m_names.move(from, to);
    m_actives.move(from, to);
    // The entry's position field is not rewritten, so after a move the row order, not
    // PositionRole, tells the current order.
    m_entries.move(from, to);
    endMoveRows();
}

void DisplayConfigChildModel::setName(int row, const QString &text)
{
    // An equal text is dropped, so writing back the value already shown sends no dataChanged.
    if (row < 0 || row >= count() || m_names.at(row) == text)
        return;
    m_names[row] = text;
    Q_EMIT dataChanged(index(row), index(row), {NameRole});
}

void DisplayConfigChildModel::setActive(int row, bool on)
{
    if (row < 0 || row >= count() || m_actives.at(row) == on)
        return;
    m_actives[row] = on;
    Q_EMIT dataChanged(index(row), index(row), {ActiveRole});
}

} // namespace qorv
