#pragma once

#include "orderproductmb.h"
#include "paymentmb.h"
#include "voucher.h"

namespace qorv {

/// A bill as the selling screens hold and edit it. It stores values; the selling logic computes
/// and writes every total. Its JSON never leaves the application: it serves the JSON copy
/// (rec::copyOf) and the change test, which compares rec::toJsonText of the bill as taken over
/// with that of the bill now (the fixed key order makes equal bills give equal texts).
struct OrderModelMB
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id; ///< absent for a bill not saved yet
    std::optional<PaymentMB> payment;
    /// The lines in cart order. A new bill has none; absent and empty are one here, as both are
    /// written [] and read back empty.
    QList<std::shared_ptr<OrderProductMB>> products;
    std::optional<QString> code; ///< read as "" when absent
    QString code2;               ///< the local "DH" number of a bill taken offline
    qint64 comId = 0;
    QDateTime createTime;         ///< invalid when absent
    std::optional<qint64> areaId; ///< read as 0 when absent
    std::optional<qint64> areaUnitId;
    std::optional<qint64> reservationId;
    qint64 customerId = 0;
    QString customerName;
    QString buyerName;
    QString taxAuthorityCode;
    std::optional<QString> billDate; ///< "yyyy-MM-dd HH:mm:ss" as the back end writes it
    int deliveryType = 0;            ///< 1 at a table, 2 take away, 3 delivery
    double discountAmount = 0;
    double totalPreTax = 0;
    double totalHaveTax = 0;
    int vatRate = -4; ///< -4: no rate chosen
    double vatAmount = 0;
    double amount = 0;
    double quantity = 0;
    double totalAmount = 0;
    int status = 0; ///< 0 processing, 1 completed, 2 cancelled, 3 returned, 4 return
    int statusInvoice = 0;
    QString invoiceErrorMessage;
    std::optional<qint64> userId; ///< read as 0 when absent
    int typeInv = 0;              ///< 0 sales invoice, 1 VAT one rate, 2 VAT rate per line
    double productDiscountAmount = 0;
    QString areaName;
    QString areaUnitName;
    QString description;
    bool isReprint = false;        ///< printing again: not split by processing area
    bool keyFromTablePage = false; ///< handed back to the table page to choose its table
    std::optional<bool> haveDiscountVat;
    std::optional<int> discountVatRate; ///< tax-reduction percent (1, 2, 3 or 5)
    std::optional<double> discountVatAmount;
    QList<Voucher> vouchers;

    // Memory only: reset by the JSON copy.
    std::optional<int> vatRateVoucher;           ///< VAT rate of the voucher-discount line
    std::optional<double> discountAmountVoucher; ///< the applied vouchers' money, as last computed
    std::optional<int> discountVatRateOrder;     ///< VAT rate of the order discount
    std::optional<double> discountAmountOrder;   ///< the order discount money
    std::optional<int> discountPercentOrder;     ///< the order discount in whole percent; absent when money
    bool isCalculateVat = true;                  ///< while true, VAT per line recomputes the bill's VAT from its lines
    double returnedAmount = 0;                   ///< money already returned on this bill (return mode)

    /// A bill known only by its id on the back end.
    [[nodiscard]] static OrderModelMB withId(qint64 billId)
    {
        OrderModelMB bill;
        bill.id = billId;
        return bill;
    }

    static constexpr auto fields()
    {
        using T = OrderModelMB;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("payment", &T::payment),
            rec::field("products", &T::products),
            rec::field("code", &T::code, ""),
            rec::field("code2", &T::code2),
            rec::field("comId", &T::comId),
            rec::field("createTime", &T::createTime),
            rec::field("areaId", &T::areaId, 0),
            rec::field("areaUnitId", &T::areaUnitId),
            rec::field("reservationId", &T::reservationId),
            rec::field("customerId", &T::customerId),
            rec::field("customerName", &T::customerName),
            rec::field("buyerName", &T::buyerName),
            rec::field("taxAuthorityCode", &T::taxAuthorityCode),
            rec::field("billDate", &T::billDate),
            rec::field("deliveryType", &T::deliveryType),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("totalPreTax", &T::totalPreTax),
            rec::field("totalHaveTax", &T::totalHaveTax),
            rec::field("vatRate", &T::vatRate, -4),
            rec::field("vatAmount", &T::vatAmount),
            rec::field("amount", &T::amount),
            rec::field("quantity", &T::quantity),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("status", &T::status),
            rec::field("statusInvoice", &T::statusInvoice),
            rec::field("invoiceErrorMessage", &T::invoiceErrorMessage),
            rec::field("userId", &T::userId, 0),
            rec::field("typeInv", &T::typeInv),
            rec::field("productDiscountAmount", &T::productDiscountAmount),
            rec::field("areaName", &T::areaName),
            rec::field("areaUnitName", &T::areaUnitName),
            rec::field("description", &T::description),
            rec::field("isReprint", &T::isReprint),
            rec::field("keyFromTablePage", &T::keyFromTablePage),
            rec::field("haveDiscountVat", &T::haveDiscountVat),
            rec::field("discountVatRate", &T::discountVatRate),
            rec::field("discountVatAmount", &T::discountVatAmount),
            rec::field("vouchers", &T::vouchers),
        };
    }
};

} // namespace qorv
