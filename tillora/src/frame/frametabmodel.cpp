/*
 * Holds the frame's tabs as a list model for QML. An item carries the tab, its label and its
 * badge, while key, icon and page are looked up in FrameTabs; sync turns a new list into row
 * changes, so rows that stay are not rebuilt.
 */
#include "frametabmodel.h"

namespace qorv {

QVariant FrameTabModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Item &item = m_items.at(index.row());
    const FrameTabs::Def &def = FrameTabs::def(item.tab);
    switch (role) {
    case KeyRole: return def.key;
    case LabelRole: return item.label;
    case IconRole: return def.icon;
    case BadgeRole: return item.badge;
    case PageRole: return FrameTabs::pageUrl(item.tab);
    default: return {};
    }
}

QHash<int, QByteArray> FrameTabModel::roleNames() const
{
    return {{KeyRole, "key"}, {LabelRole, "label"}, {IconRole, "icon"}, {BadgeRole, "badge"}, {PageRole, "page"}};
}

int FrameTabModel::rowOf(FrameTabs::Tab tab) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_items.at(i).tab == tab)
            return i;
    }
    return -1;
}

QString FrameTabModel::keyAt(int row) const
{
    return row >= 0 && row < count() ? FrameTabs::def(m_items.at(row).tab).key : QString();
}

void FrameTabModel::sync(const QList<Item> &items)
{
    const int before = count();
    // Both lists follow the bar order, so one walk finds what went and what came.
    for (int row = count() - 1; row >= 0; --row) {
        // Walking from the bottom keeps the rows still to be visited at their index when one is
        // removed.
        const FrameTabs::Tab tab = m_items.at(row).tab;
        const bool stays = std::any_of(items.cbegin(), items.cend(), [tab](const Item &i) { return i.tab == tab; });
        if (!stays) {
            beginRemoveRows({}, row, row);
            m_items.removeAt(row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < int(items.size()); ++row) {
        const Item &wanted = items.at(row);
        // The rows left are all wanted and in order, so a mismatch means that the wanted tab is
        // new and belongs here. From A, C, D to A, B, C: D goes, B is inserted at row 1, and C
        // then matches at row 2. This needs each tab to appear once in the list.
        if (row < count() && m_items.at(row).tab == wanted.tab) {
            if (!(m_items.at(row) == wanted)) {
                m_items[row] = wanted;
                Q_EMIT dataChanged(index(row), index(row));
            }
            continue;
        }
        beginInsertRows({}, row, row);
        m_items.insert(row, wanted);
        endInsertRows();
    }
    // One tab replaced by another leaves the count as it was, and no signal is sent.
    if (count() != before)
        Q_EMIT countChanged();
}

} // namespace qorv
