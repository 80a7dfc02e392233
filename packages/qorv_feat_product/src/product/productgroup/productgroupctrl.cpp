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

} // namespace qorv::product
