/*
 * Holds the picker's shared state and its change signals, while loading and choosing are left to
 * the subclass, which goes through the protected setters so that bound properties refresh.
 */
#include "picker/selectproductwarehousectrl.h"

namespace qorv::warehouse {

QStringList SelectProductWarehouseCtrl::groupNames() const
{
    QStringList names;
    for (const ProductGroups &group : m_productGroups)
        names.append(group.name);
    return names;
}

int SelectProductWarehouseCtrl::selectedCount() const
{
    int count = 0;
    for (const auto &line : m_selected) {
        if (line->isSelect && line->quantity != 0)
            ++count;
    }
    return count;
}

void SelectProductWarehouseCtrl::setSearch(const QString &text, bool shown)
{
    if (m_searchText == text && m_isShowSearch == shown)
        return;
    m_searchText = text;
    m_isShowSearch = shown;
    Q_EMIT searchChanged();
}

void SelectProductWarehouseCtrl::setGroups(QList<ProductGroups> groups)
{
    m_productGroups = std::move(groups);
    // Set directly, not through setGroupIndex(), so that one signal covers both the new names and
    // the reset index.
    m_groupIndex = 0;
    Q_EMIT groupsChanged();
}

void SelectProductWarehouseCtrl::setGroupIndex(int index)
{
    if (m_groupIndex == index)
        return;
    m_groupIndex = index;
    Q_EMIT groupsChanged();
}

void SelectProductWarehouseCtrl::setTotalAmount(double total)
{
    // Signals even when the total is equal, because selectedCount shares this signal and may have
    // changed.
    m_totalAmount = total;
    Q_EMIT selectionChanged();
}

} // namespace qorv::warehouse
