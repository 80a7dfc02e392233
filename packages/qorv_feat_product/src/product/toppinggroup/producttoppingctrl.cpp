#include "producttoppingctrl.h"

#include "platform/tr/tr.h"

namespace qorv::product {

QString ProductToppingCtrl::emptyText() const
{
    return m_tr.t(isSearching() ? QStringLiteral("productTopping_resultSearch")
                                : QStringLiteral("productTopping_notFoundToppingGroup"));
}

QString ProductToppingCtrl::optionText(qint64 count) const
{
    return QString::number(count) + QLatin1Char(' ') + m_tr.t(QStringLiteral("productTopping_topping")).toLower();
}

QString ProductToppingCtrl::linkText(qint64 count) const
{
    return QString::number(count) + QLatin1Char(' ') + m_tr.t(QStringLiteral("productTopping_productLink")).toLower();
}

} // namespace qorv::product
