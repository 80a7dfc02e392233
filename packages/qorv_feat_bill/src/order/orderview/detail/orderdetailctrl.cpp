#include "orderdetailctrl.h"

#include "platform/record/recordio.h"

namespace qorv {

QVariantMap OrderDetailCtrl::orderMap() const
{
    return rec::toVariantMap(m_order);
}

void OrderDetailCtrl::setOrder(OrderModelBE order)
{
    const bool same = rec::toJsonText(order) == rec::toJsonText(m_order) && order.errorMessage == m_order.errorMessage
        && order.isReprint == m_order.isReprint;
    m_order = std::move(order);
    if (!same)
        Q_EMIT orderChanged();
}

void OrderDetailCtrl::setIsOfflineBill(bool on)
{
    if (m_isOfflineBill == on)
        return;
    m_isOfflineBill = on;
    Q_EMIT isOfflineBillChanged();
}

void OrderDetailCtrl::setProductDiscountName(const QString &name)
{
    if (m_productDiscountName == name)
        return;
    m_productDiscountName = name;
    Q_EMIT productDiscountNameChanged();
}

void OrderDetailCtrl::setIsGas(bool on)
{
    if (m_isGas == on)
        return;
    m_isGas = on;
    Q_EMIT isGasChanged();
    Q_EMIT orderChanged(); // canReturnOrder
}

void OrderDetailCtrl::setBusy(bool on)
{
    if (m_isBusy == on)
        return;
    m_isBusy = on;
    Q_EMIT isBusyChanged();
}

} // namespace qorv
