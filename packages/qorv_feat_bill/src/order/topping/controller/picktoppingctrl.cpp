/*
 * Holds the state the topping picker shows and the checked lookups into its groups. Loading,
 * picking and the amounts are left to a subclass, which changes the state through the protected
 * setters; these emit only on a real change, so bindings are not run for nothing.
 */
#include "picktoppingctrl.h"

#include "platform/record/recordio.h"

#include <QJSEngine>

namespace qorv {

PickToppingCtrl::PickToppingCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
{
    m_quantityController.setText(QStringLiteral("0"));
}

QVariantMap PickToppingCtrl::productMap() const
{
    // An empty map stands in until a product is set.
    return m_product ? rec::toVariantMap(*m_product) : QVariantMap();
}

std::shared_ptr<OrderProductMB> PickToppingCtrl::toppingAt(int group, int index) const
{
    if (group < 0 || group >= m_listToppingGroup.size())
        return nullptr;
    const auto &products = m_listToppingGroup.at(group).products;
    return index >= 0 && index < products.size() ? products.at(index) : nullptr;
}

QORVInputTextModel *PickToppingCtrl::quantityField(int group, int index)
{
    const std::shared_ptr<OrderProductMB> topping = toppingAt(group, index);
    // A field can outlast the pick it was made for, so the selection is checked before the field
    // is handed out.
    return topping && topping->isSelected ? m_toppingFields.value(topping.get(), nullptr) : nullptr;
}

void PickToppingCtrl::setTotalAmountCart(double amount)
{
    if (m_totalAmountCart == amount)
        return;
    m_totalAmountCart = amount;
    Q_EMIT totalAmountCartChanged();
}

void PickToppingCtrl::setRequired(bool required)
{
    if (m_isRequired == required)
        return;
    m_isRequired = required;
    Q_EMIT isRequiredChanged();
}

void PickToppingCtrl::setFlags(bool isUpdateTopping, bool isAddMoreProduct, bool isUpdateFromCreateOrder)
{
    if (m_isUpdateTopping == isUpdateTopping && m_isAddMoreProduct == isAddMoreProduct
        && m_isUpdateFromCreateOrder == isUpdateFromCreateOrder)
        return;
    // All three flags are stored before the one shared signal, so a listener never sees a
    // half-updated set.
    m_isUpdateTopping = isUpdateTopping;
    m_isAddMoreProduct = isAddMoreProduct;
    m_isUpdateFromCreateOrder = isUpdateFromCreateOrder;
    Q_EMIT flagsChanged();
}

} // namespace qorv
