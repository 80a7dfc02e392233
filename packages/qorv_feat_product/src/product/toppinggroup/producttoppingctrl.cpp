/*
 * Turns a row's counts and the search state into translated texts, and a card's row number into
 * its group's id, which goes to goToToppingGroupDetail, implemented by the derived controller.
 */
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

void ProductToppingCtrl::openRow(int row)
{
    // The view's row may no longer exist once the list has been replaced; such a tap opens
    // nothing.
    if (row < 0 || row >= m_groups.count())
        return;
    goToToppingGroupDetail(QVariant(m_groups.at(row).id));
}

} // namespace qorv::product
