#pragma once

#include "models/ordermodelmb.h"
#include "platform/record/record.h"

namespace qorv {

/// The query of a bill's print data split by processing area.
struct PrintInfoRequest
{
    qint64 billId = 0;
    int type = 0; ///< the template type (2 kitchen, 3 cancel, 4 serve)

    friend bool operator==(const PrintInfoRequest &, const PrintInfoRequest &) = default;

    static constexpr auto fields()
    {
        using R = PrintInfoRequest;
        return std::tuple{
            rec::field("billId", &R::billId),
            rec::field("type", &R::type),
        };
    }
};

/// One processing area's part of a bill, prepared by the back-end for printing. The store's
/// name, address, QR and look-up texts are read (a wrong kind makes the answer unreadable) but the
/// ticket takes them from the template, not from here.
struct PrintDataResponseModel
{
    static constexpr bool strictListElements = true;

    QString companyName;
    QString phoneNumber;
    QString address;
    QString billCode;
    QString createdDate; ///< "yyyy-MM-dd HH:mm:ss"
    QString taxAuthorityCode;
    std::optional<QString> areaUnitName; ///< the table
    QString customerName;
    double amount = 0;
    double discountAmount = 0;
    double totalPreTax = 0;
    double vatAmount = 0;
    double discountVatAmount = 0;
    double totalAmount = 0;
    PaymentMB billPayment;
    std::optional<QString> qrCode;
    std::optional<QString> lookupCode;
    std::optional<QString> description;
    QList<std::shared_ptr<OrderProductMB>> billProducts; ///< the area's lines
    std::optional<QString> lookupLink;
    std::optional<QString> areaName;
    bool haveDiscountVat = false;

    static constexpr auto fields()
    {
        using T = PrintDataResponseModel;
        return std::tuple{
            rec::field("companyName", &T::companyName),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("address", &T::address),
            rec::field("billCode", &T::billCode),
            rec::field("createdDate", &T::createdDate),
            rec::field("taxAuthorityCode", &T::taxAuthorityCode),
            rec::field("areaUnitName", &T::areaUnitName),
            rec::field("customerName", &T::customerName),
            rec::field("amount", &T::amount),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("totalPreTax", &T::totalPreTax),
            rec::field("vatAmount", &T::vatAmount),
            rec::field("discountVatAmount", &T::discountVatAmount),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("billPayment", &T::billPayment),
            rec::field("qrCode", &T::qrCode),
            rec::field("lookupCode", &T::lookupCode),
            rec::field("description", &T::description),
            rec::field("billProducts", &T::billProducts),
            rec::field("lookupLink", &T::lookupLink),
            rec::field("areaName", &T::areaName),
            rec::field("haveDiscountVat", &T::haveDiscountVat),
        };
    }

    /// A new order holding this area's data, as the receipt layout reads it; every other field
    /// keeps a new order's default (no id, not a reprint).
    [[nodiscard]] OrderModelMB mapToOrderModelMB() const;
};

/// One processing area of a bill with its print data.
struct PrintInfoModel
{
    static constexpr bool strictListElements = true;

    qint64 processingAreaId = 0; ///< read, not used: the name identifies the area on its card
    QString processingAreaName;
    PrintDataResponseModel dataResponse;

    // Memory only: set once the area is chosen for printing.
    bool isPrinted = false;

    static constexpr auto fields()
    {
        using T = PrintInfoModel;
        return std::tuple{
            rec::field("processingAreaId", &T::processingAreaId),
            rec::field("processingAreaName", &T::processingAreaName),
            rec::field("dataResponse", &T::dataResponse),
        };
    }
};

} // namespace qorv
