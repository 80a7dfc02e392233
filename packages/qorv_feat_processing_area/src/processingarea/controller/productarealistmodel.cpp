/*
 * Keeps each product row's tick in step with what the views read: a change replaces the row with
 * an altered copy, and the row's record carries the tick.
 */
#include "productarealistmodel.h"

namespace qorv {

void ProductAreaListModel::setSelected(int row, bool selected)
{
    // The range check comes first, so at(row) is not reached with a bad row.
    if (row < 0 || row >= count() || at(row).selected == selected)
        return;
    ProductAreaModel item = at(row);
    item.selected = selected;
    replace(row, std::move(item));
}

QVariantMap ProductAreaListModel::recordAt(int row) const
{
    QVariantMap map = RecordListModel<ProductAreaModel>::recordAt(row);
    map.insert(QStringLiteral("selected"), at(row).selected);
    return map;
}

} // namespace qorv
