/*
 * Extends each condition's record with the values its row draws, worked out anew at each read. A
 * default kind without an upgrade value is ticked and shows the text for 0.
 */
#include "tagconditionlistmodel.h"

#include "utils/currencyutils.h"

namespace qorv::tag {

QVariantMap TagConditionListModel::recordAt(int row) const
{
    QVariantMap map = RecordListModel<TagCondition>::recordAt(row);
    const TagCondition &c = at(row);
    const bool isDefault = c.isDefault.value_or(false);
    map.insert(QStringLiteral("ticked"), isDefault || c.checked);
    map.insert(QStringLiteral("showUpgradeValue"), c.upgradeValue.has_value() || isDefault);
    map.insert(QStringLiteral("upgradeValueText"), CurrencyUtils::formatCurrencyForeign(c.upgradeValue.value_or(0)));
    return map;
}

} // namespace qorv::tag
