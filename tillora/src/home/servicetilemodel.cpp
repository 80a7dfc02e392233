/*
 * Exposes the home tiles to QML as a list model and runs a tile's action by row. The list is
 * replaced as a whole, never edited in place.
 */
#include "servicetilemodel.h"

#include "homeimageutils.h"

namespace qorv {

QVariant ServiceTileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Choice &tile = m_items.at(index.row());
    switch (role) {
    case CodeRole: return tile.code.value_or(QString());
    case LabelRole: return tile.label;
    case IconRole: return HomeImageUtils::svgPicture(tile.icon);
    case IsNewRole: return tile.isNew;
    default: return {};
    }
}

QHash<int, QByteArray> ServiceTileModel::roleNames() const
{
    return {{CodeRole, "code"}, {LabelRole, "label"}, {IconRole, "icon"}, {IsNewRole, "isNew"}};
}

void ServiceTileModel::setItems(QList<Choice> items)
{
    const int before = count();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    // Replacing 12 tiles with 12 others resets the model but leaves count bindings alone.
    if (count() != before)
        Q_EMIT countChanged();
}

bool ServiceTileModel::run(int row) const
{
    if (row < 0 || row >= count())
        return false;
    // A copy: the action may rebuild the list it came from.
    const std::function<void()> action = m_items.at(row).action;
    if (action)
        action();
    // True means the row exists, even when its tile has no action.
    return true;
}

} // namespace qorv
