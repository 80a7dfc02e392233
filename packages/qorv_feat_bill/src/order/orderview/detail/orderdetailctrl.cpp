/*
 * Holds the state of the bill detail and turns it into what QML binds to, leaving the loading and
 * the actions themselves to a subclass. The setters store a value and signal a change, and the map
 * and list getters build their result afresh from the stored bill and lines. Actions come back
 * from the view as plain numbers, which runAction hands to the virtual methods.
 */
#include "orderdetailctrl.h"

#include "detaillog.h"
#include "models/orderproductmb.h"
#include "orderdetailactions.h"
#include "recordvariant.h"
#include "utils/orderutils.h"

#include "platform/record/recordio.h"

namespace qorv {

OrderDetailCtrl::OrderDetailCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
{
    // The bar and the menu depend on both the bill and the offline flag, so either change is
    // passed on through the one signal they notify with.
    connect(this, &OrderDetailCtrl::orderChanged, this, &OrderDetailCtrl::actionsChanged);
    connect(this, &OrderDetailCtrl::isOfflineBillChanged, this, &OrderDetailCtrl::actionsChanged);
}

QVariantMap OrderDetailCtrl::orderMap() const
{
    QVariantMap map = rec::toVariantMap(m_order);
    // What the screen shows beside the keys, so that the view only binds.
    const auto billDate = formatDateTime(m_order.billDate);
    map.insert(QStringLiteral("billDateText"),
        billDate ? billDate->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString());
    map.insert(
        QStringLiteral("tableText"), (m_order.areaName + QStringLiteral(" - ") + m_order.areaUnitName).trimmed());
    const PaymentBE payment = m_order.payment.value_or(PaymentBE());
    map.insert(QStringLiteral("paymentMethodText"), payment.paymentMethod.value_or(QString()));
    map.insert(QStringLiteral("paidAmount"), payment.amount);
    map.insert(QStringLiteral("debt"), payment.debt);
    map.insert(QStringLiteral("refund"), payment.refund);
    // Without this test a bill with no payment would pass for one paid with 0, since the default
    // payment is read above.
    map.insert(QStringLiteral("amountIsZero"), m_order.payment.has_value() && payment.amount == 0);
    map.insert(QStringLiteral("shownLineCount"), m_listProductOrder.count());
    return map;
}

QVariantMap OrderDetailCtrl::actionBarMap() const
{
    return toVariantMap(detailActionBar(m_order, m_isOfflineBill));
}

QVariantList OrderDetailCtrl::menuItemsList() const
{
    return toVariantList(detailMenuItems(m_order, m_isOfflineBill));
}

QVariantList OrderDetailCtrl::moneyRowsList() const
{
    return toVariantList(detailMoneyRows(m_order, int(m_listProductOrder.count())));
}

QVariantMap OrderDetailCtrl::lineTexts(const QVariant &line) const
{
    // A value that is no bill line gives the four texts empty and no "cartLine" key.
    const std::optional<ProductBE> l = recordFromVariant<ProductBE>(line, "bill line");
    if (!l)
        return toVariantMap(DetailLineTexts{});
    QVariantMap texts = toVariantMap(detailLineTexts(*l, m_order.typeInv));
    texts.insert(QStringLiteral("cartLine"), rec::toVariantMap(*l->mapToOrderProductMB()));
    return texts;
}

void OrderDetailCtrl::runAction(int action)
{
    // The number comes from QML and may match no action; such a value passes through the switch to
    // the warning.
    switch (static_cast<DetailAction>(action)) {
    case DetailAction::RePrint: rePrint(); return;
    case DetailAction::AddNewBill: addNewBill(); return;
    case DetailAction::HandlingOrder: handlingOrder(); return;
    case DetailAction::EditOrder: editOrder(); return;
    case DetailAction::CancelOrder: cancelOrder(); return;
    case DetailAction::None: break;
    }
    qCWarning(lcOrderDetail) << "no bill action" << action;
}

void OrderDetailCtrl::setOrder(OrderModelBE order)
{
    // The error message and the reprint flag are compared beside the JSON text. The comparison has
    // to precede the move, which empties `order`; the new bill is stored even when no signal
    // follows.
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
    // canReturnOrder reads m_isGas but notifies through orderChanged, so without this signal its
    // bindings would keep the old answer.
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
