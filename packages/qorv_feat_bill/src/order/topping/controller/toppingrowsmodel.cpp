/*
 * Flattens the topping groups into one list of rows for the page. setGroups builds an index of
 * group and topping positions, and data() follows it back into the caller's list on every read.
 * Values are not cached, so a topping changed in place needs only refreshTopping, whereas added or
 * removed entries need setGroups again.
 */
#include "toppingrowsmodel.h"

namespace qorv {

ToppingRowsModel::ToppingRowsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ToppingRowsModel::setGroups(const QList<ToppingResponse> *groups, FieldOf fieldOf)
{
    beginResetModel();
    m_groups = groups;
    m_fieldOf = std::move(fieldOf);
    m_rows.clear();
    if (m_groups) {
        for (int g = 0; g < m_groups->size(); ++g) {
            // Index -1 marks the header, which an empty group gets too. Groups with 2 and 1
            // toppings give (0,-1), (0,0), (0,1), (1,-1), (1,0), so the count is 5.
            m_rows.append({g, -1});
            for (int i = 0; i < m_groups->at(g).products.size(); ++i)
                m_rows.append({g, i});
        }
    }
    endResetModel();
    Q_EMIT countChanged();
}

void ToppingRowsModel::refreshTopping(int group, int index)
{
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows[r].group == group && m_rows[r].index == index) {
            // `this->` is needed because the parameter `index` hides the model's index() method.
            Q_EMIT dataChanged(this->index(r), this->index(r));
            return;
        }
    }
}

QVariant ToppingRowsModel::data(const QModelIndex &index, int role) const
{
    if (!m_groups || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row row = m_rows.at(index.row());
    if (row.group >= m_groups->size())
        return {};
    const ToppingResponse &group = m_groups->at(row.group);
    // These roles apply to headers and toppings alike, so they are answered before a topping is
    // looked up.
    switch (role) {
    case IsHeaderRole: return row.index < 0;
    case GroupIndexRole: return row.group;
    case ToppingIndexRole: return row.index;
    case RequiredRole: return group.requiredOptional;
    default: break;
    }
    // A header has no topping to read: it answers the name role with the group's name and the
    // remaining roles with an empty value.
    if (row.index < 0 || row.index >= group.products.size() || !group.products.at(row.index))
        return role == NameRole ? QVariant(group.name) : QVariant();
    const OrderProductMB &topping = *group.products.at(row.index);
    switch (role) {
    case NameRole: return topping.productName;
    case SalePriceRole: return topping.salePrice;
    case InventoryTrackingRole: return topping.inventoryTracking;
    case InventoryCountRole: return topping.inventoryCount;
    case IsSelectedRole: return topping.isSelected;
    case QuantityFieldRole: return QVariant::fromValue(m_fieldOf ? m_fieldOf(topping) : nullptr);
    default: return {};
    }
}

QHash<int, QByteArray> ToppingRowsModel::roleNames() const
{
    return {
        {IsHeaderRole, "isHeader"},
        {GroupIndexRole, "groupIndex"},
        {ToppingIndexRole, "toppingIndex"},
        {NameRole, "name"},
        {RequiredRole, "isRequired"},
        {SalePriceRole, "salePrice"},
        {InventoryTrackingRole, "inventoryTracking"},
        {InventoryCountRole, "inventoryCount"},
        {IsSelectedRole, "isSelected"},
        {QuantityFieldRole, "quantityField"},
    };
}

} // namespace qorv
