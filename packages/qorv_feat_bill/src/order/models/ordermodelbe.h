#pragma once

#include "models/customercard.h"
#include "models/paymentbe.h"
#include "models/productbe.h"
#include "models/productreturn.h"
#include "models/voucher.h"

namespace qorv {

/// A bill as the bill endpoints send and receive it. A bill made in memory has no id, empty texts
/// and lists, zero numbers and no value in its nullable fields.
struct OrderModelBE
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id; ///< none for a bill not stored yet
    QString code;             ///< the number the back-end gave
    QString code2;            ///< the number of a bill made offline ("DH" + counter)
    qint64 comId = 0;
    int status = 0; ///< 0 processing, 1 completed, 2 cancelled, 3 returned, 4 return
    qint64 customerId = 0;
    QString customerName;
    std::optional<QString> buyerName;
    qint64 creatorId = 0;
    QString creatorName;
    QDateTime createTime; ///< invalid when absent or unreadable
    int deliveryType = 0; ///< 1 at a table, 2 not at a table
    double quantity = 0;
    double amount = 0;         ///< the lines' amounts before bill-level discounts
    double discountAmount = 0; ///< vouchers and the order discount
    double totalPreTax = 0;
    int vatRate = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    std::optional<qint64> areaUnitId; ///< the table, or a gas business's pump hose
    QString areaName;
    QString areaUnitName;
    QString taxAuthorityCode;
    std::optional<qint64> reservationId;
    int typeInv = 0; ///< the store's invoice type when the bill was made
    double productDiscountAmount = 0;
    QString description;
    std::optional<QString> billDate; ///< "yyyy-MM-dd HH:mm:ss"
    std::optional<int> statusInvoice;
    std::optional<bool> haveDiscountVat;
    std::optional<int> discountVatRate;
    std::optional<double> discountVatAmount;
    std::optional<PaymentBE> payment;
    QList<ProductBE> products;
    QList<Voucher> vouchers;
    std::optional<CustomerCard> customerCard;
    QList<ProductReturn> productReturns;
    QList<qint64> voucherIdReturns; ///< the vouchers a return touched; read, never written

    // No key: carried to the cart and to the offline record.
    bool isReprint = false;
    std::optional<QString> errorMessage; ///< the last synchronisation error of an offline bill

    static constexpr auto fields()
    {
        using O = OrderModelBE;
        return std::tuple{
            rec::field("id", &O::id),
            rec::field("code", &O::code),
            rec::field("code2", &O::code2),
            rec::field("comId", &O::comId),
            rec::field("status", &O::status),
            rec::field("customerId", &O::customerId),
            rec::field("customerName", &O::customerName),
            rec::field("buyerName", &O::buyerName),
            rec::field("creatorId", &O::creatorId),
            rec::field("creatorName", &O::creatorName),
            rec::field("createTime", &O::createTime).lenient(),
            rec::field("deliveryType", &O::deliveryType),
            rec::field("quantity", &O::quantity),
            rec::field("amount", &O::amount),
            rec::field("discountAmount", &O::discountAmount),
            rec::field("totalPreTax", &O::totalPreTax),
            rec::field("vatRate", &O::vatRate),
            rec::field("vatAmount", &O::vatAmount),
            rec::field("totalAmount", &O::totalAmount),
            rec::field("areaUnitId", &O::areaUnitId),
            rec::field("areaName", &O::areaName),
            rec::field("areaUnitName", &O::areaUnitName),
            rec::field("taxAuthorityCode", &O::taxAuthorityCode),
            rec::field("reservationId", &O::reservationId),
            rec::field("typeInv", &O::typeInv),
            rec::field("productDiscountAmount", &O::productDiscountAmount),
            rec::field("description", &O::description),
            rec::field("billDate", &O::billDate),
            rec::field("statusInvoice", &O::statusInvoice),
            rec::field("haveDiscountVat", &O::haveDiscountVat),
            rec::field("discountVatRate", &O::discountVatRate),
            rec::field("discountVatAmount", &O::discountVatAmount),
            rec::field("payment", &O::payment),
            rec::field("products", &O::products),
            rec::field("vouchers", &O::vouchers),
            rec::field("customerCard", &O::customerCard),
            rec::field("productReturns", &O::productReturns),
            rec::field("voucherIdReturns", &O::voucherIdReturns).readOnly(),
        };
    }
};

} // namespace qorv
