/*
 * Turns one processing area's print data into an order, so that the receipt layout can draw it
 * like a whole bill.
 */
#include "printinfomodel.h"

namespace qorv {

OrderModelMB PrintDataResponseModel::mapToOrderModelMB() const
{
    OrderModelMB order;
    order.code = billCode;
    order.billDate = createdDate;
    order.taxAuthorityCode = taxAuthorityCode;
    order.areaUnitName = areaUnitName.value_or(QString());
    order.customerName = customerName;
    order.amount = amount;
    order.discountAmount = discountAmount;
    order.totalPreTax = totalPreTax;
    order.vatAmount = vatAmount;
    order.discountVatAmount = discountVatAmount;
    order.totalAmount = totalAmount;
    order.payment = billPayment;
    // Copies the shared pointers, not the lines: a line changed through the order changes in this
    // model too.
    order.products = billProducts;
    order.areaName = areaName.value_or(QString());
    order.haveDiscountVat = haveDiscountVat;
    order.description = description.value_or(QString());
    return order;
}

} // namespace qorv
