/*
 * Supplies the group list's texts and turns a tapped row into its group's id, leaving loading and
 * navigation to the derived controller.
 */
#include "productgroupctrl.h"

#include "platform/tr/tr.h"

namespace qorv::product {

QString ProductGroupCtrl::emptyText() const
{
    return m_tr.t(isSearching() ? QStringLiteral("productGroup_resultSearch")
                                : QStringLiteral("productGroup_notFoundProductGroup"));
}

QString ProductGroupCtrl::countText(qint64 count) const
{
    return QString::number(count) + QLatin1Char(' ') + m_tr.t(QStringLiteral("productGroup_numberOfProductsAvailable"));
}

void ProductGroupCtrl::gotoProductGroupRow(int row)
{
    // A row outside the current list is ignored, so an empty list opens nothing.
    if (row < 0 || row >= m_groups.items().size())
        return;
    gotoProductGroupDetail(QVariant::fromValue<qint64>(m_groups.items().at(row).id));
}

} // namespace qorv::product
