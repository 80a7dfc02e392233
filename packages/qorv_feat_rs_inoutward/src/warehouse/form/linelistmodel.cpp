/*
 * Finds, refreshes and describes the line records that the views show, adding display texts to
 * each record's own fields.
 */
#include "form/linelistmodel.h"

#include "utils/currencyutils.h"

namespace qorv::warehouse {

int LineListModel::rowOf(const ProductWarehouseModel *line) const
{
    for (int row = 0; row < count(); ++row) {
        // Compares addresses, not contents: two lines of the same product stay distinct, and an
        // equal copy of a line is not found.
        if (at(row).get() == line)
            return row;
    }
    return -1;
}

void LineListModel::refreshAll()
{
    // An empty list has no last row, as count() - 1 would be -1, so nothing is emitted.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1));
}

QVariantMap LineListModel::recordAt(int row) const
{
    const auto &line = at(row);
    if (!line)
        return {};
    // The record's declared fields come first; an insert below replaces a value already stored
    // under the same key.
    QVariantMap map = rec::toVariantMap(*line);
    map.insert(QStringLiteral("imageUrl"), line->imageUrl);
    map.insert(QStringLiteral("inventoryTracking"), line->inventoryTracking);
    map.insert(QStringLiteral("isPrimary"), line->isPrimary);
    map.insert(QStringLiteral("unitName"), QString(line->unitName));
    map.insert(QStringLiteral("unitPriceText"), CurrencyUtils::formatCurrencyForeign(line->unitPrice));
    map.insert(QStringLiteral("priceText"),
        CurrencyUtils::formatCurrencyForeign(line->unitPrice) + QStringLiteral(" x ")
            + CurrencyUtils::formatCurrencyForeign(line->quantity));
    map.insert(QStringLiteral("totalText"), CurrencyUtils::formatCurrencyForeign(line->totalAmount));
    map.insert(QStringLiteral("quantityText"), CurrencyUtils::formatCurrencyForeign(line->quantity));
    map.insert(QStringLiteral("inventoryText"), CurrencyUtils::formatCurrencyForeign(line->inventoryCount));
    return map;
}

} // namespace qorv::warehouse
