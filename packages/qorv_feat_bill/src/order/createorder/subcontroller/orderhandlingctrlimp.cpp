#include "orderhandlingctrlimp.h"

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/utils/ordertotals.h"
#include "customerandcategoryhanlingctrl.h"
#include "models/listorderproductmb.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "platform/record/recordio.h"
#include "platform/router/router.h"
#include "popup/showpopup.h"

#include <QPointer>

namespace qorv {

OrderHandlingCtrlImp::OrderHandlingCtrlImp(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

QCoro::Task<> OrderHandlingCtrlImp::checkOrder(bool save)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (c.isGas()) {
        co_await confirmPaymentMethod(save);
        co_return;
    }
    if (c.deliveryType() == 1 && !c.hasTable()) {
        c.showSnackBar(QStringLiteral("order_tableEmpty"), 2000, false);
        co_return;
    }
    if (c.state().listProductOrder.isEmpty()) {
        c.showSnackBar(QStringLiteral("order_noteListProd"), 2000, false);
        co_return;
    }
    if (c.totalAmount() == 0) {
        // A bill worth nothing goes on only when the cashier confirms it.
        const QString what = save
            ? c.tr().t(c.isUpdate() ? QStringLiteral("order_update") : QStringLiteral("order_saveOrder")).toLower()
            : c.tr().t(QStringLiteral("order_createOrder"));
        const QString message = c.tr().t(QStringLiteral("order_messageOrderNoValue"), {{QStringLiteral("save"), what}});
        ShowPopup::showDialogConfirm(c.ui(), message, QStringLiteral("order_confirmOrder"), [this, owner, save] {
            if (owner)
                confirmPaymentMethod(save);
        });
        co_return;
    }
    co_await confirmPaymentMethod(save);
}

QCoro::Task<> OrderHandlingCtrlImp::confirmPaymentMethod(bool)
{
    ++m_confirmed;
    co_return;
}

QCoro::Task<> OrderHandlingCtrlImp::importOrder(bool, std::optional<PaymentMB>, bool, std::shared_ptr<OrderProductMB>)
{
    co_return;
}

QCoro::Task<> OrderHandlingCtrlImp::getDataArgument(ArgumentModel argument)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    if (!argument.table)
        co_return;
    c.setTable(*argument.table);
    c.state().orderModel.areaUnitId = argument.table->areaUnitId;
    const bool fromTable = argument.fromTable();
    c.setSelectProduct(fromTable && !c.isGas());
    bool isUpdate = c.isUpdate();
    if (argument.item)
        isUpdate = argument.item->status == 0;
    c.setModes(isUpdate, argument.isReturn, fromTable);
    if (argument.item) {
        if (argument.defaultProductName) {
            OrderProductMB voucher = c.state().productVoucher;
            voucher.productName = *argument.defaultProductName;
            c.setDefaultProducts(voucher, c.state().productDiscountOrder, c.productTaxReduction());
        }
        c.setSelectProduct(false);
        OrderModelMB bill = *argument.item;
        updateOrderArgument(c.state(), bill);
        c.state().orderModel = bill;
        c.state().listProductOrder = bill.products;
        const qint64 customerId = bill.customerId;
        const auto billDate = formatDateTime(bill.billDate);
        c.setBillDate((billDate ? *billDate : c.currentTime()).toString(kBillDatePattern));
        const QString json = QString::fromUtf8(rec::toJsonText(c.state().orderModel));
        c.setOrderJsonOld(json, ListOrderProductMB::toMapQuantity(c.state().listProductOrder));
        if (c.isReturn())
            c.state().orderModelOld = rec::copyOf(c.state().orderModel);
        c.setDeliveryTypeValue(bill.deliveryType);
        c.orderChanged();
        co_await c.customerAndCategoryHanlingCtrl().getInfoCustomer(customerId);
        if (!owner)
            co_return;
    } else {
        c.setDeliveryTypeValue(argument.table->areaUnitId ? 1 : 2);
    }
}

QCoro::Task<> OrderHandlingCtrlImp::gotoTablePage()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    const QVariant result = co_await c.openRoute(RoutePageOrder::tableRoute, QVariant::fromValue(ArgumentModel()));
    if (!owner || !result.canConvert<ArgumentModel>())
        co_return;
    co_await getDataArgument(result.value<ArgumentModel>());
    if (owner)
        c.checkUpdate();
}

QCoro::Task<> OrderHandlingCtrlImp::cancelOrder()
{
    co_return;
}

QCoro::Task<> OrderHandlingCtrlImp::handlingOrder()
{
    co_return;
}

} // namespace qorv
