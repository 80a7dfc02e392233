#pragma once

#include "productinvoice.h"

#include "platform/record/record.h"

#include <QDateTime>

namespace qorv::invoice {

/// One electronic invoice of the store, as the back-end sends it. `no`, `status` and
/// `taxCheckStatus` stay none when absent or null: an invoice without a number and without the
/// tax authority's check can still be selected and published. The three dates read leniently, so
/// one unreadable time does not hide the whole page. `refund` and the VAT-discount keys are
/// accepted and dropped.
struct InvoiceResponse
{
    QDateTime createTime;
    qint64 updater = 0;
    QDateTime updateTime;
    qint64 id = 0;
    QString billCode;
    qint64 companyId = 0;
    qint64 billId = 0;
    qint64 customerId = 0;
    QString customerName;
    QString customerAddress;
    QString customerTaxCode;
    QString taxCode;
    QString idNumber;
    QString customerPhone;
    QString pattern;
    std::optional<qint64> no;
    QString arisingDate; ///< "dd/MM/yyyy"
    QString publishDate;
    QString paymentMethod;
    qint64 exchangeRate = 0;
    QString currencyUnit;
    double discountAmount = 0;
    double totalPreTax = 0;
    int vatRate = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    int type = 0;
    std::optional<int> status;
    std::optional<int> taxCheckStatus;
    QString taxAuthorityCode;
    QString taxErrorMessage;
    QString ikey;
    QString refIkey;
    QString extra;
    qint64 userId = 0;
    qint64 updateUserId = 0;
    double amount = 0;
    QString errorPublish;
    int typeInv = 0;
    QList<ProductInvoice> invoiceProducts;

    /// Neither numbered nor sent to the tax authority: the list may select and publish it.
    [[nodiscard]] bool isSelectable() const { return !taxCheckStatus.has_value() && !no.has_value(); }

    friend bool operator==(const InvoiceResponse &, const InvoiceResponse &) = default;

    static constexpr auto fields()
    {
        using T = InvoiceResponse;
        return std::tuple{
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updater", &T::updater),
            rec::field("updateTime", &T::updateTime).lenient(),
            rec::field("id", &T::id),
            rec::field("billCode", &T::billCode),
            rec::field("companyId", &T::companyId),
            rec::field("billId", &T::billId),
            rec::field("customerId", &T::customerId),
            rec::field("customerName", &T::customerName),
            rec::field("customerAddress", &T::customerAddress),
            rec::field("customerTaxCode", &T::customerTaxCode),
            rec::field("taxCode", &T::taxCode),
            rec::field("idNumber", &T::idNumber),
            rec::field("customerPhone", &T::customerPhone),
            rec::field("pattern", &T::pattern),
            rec::field("no", &T::no),
            rec::field("arisingDate", &T::arisingDate),
            rec::field("publishDate", &T::publishDate),
            rec::field("paymentMethod", &T::paymentMethod),
            rec::field("exchangeRate", &T::exchangeRate),
            rec::field("currencyUnit", &T::currencyUnit),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("totalPreTax", &T::totalPreTax),
            rec::field("vatRate", &T::vatRate),
            rec::field("vatAmount", &T::vatAmount),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("type", &T::type),
            rec::field("status", &T::status),
            rec::field("taxCheckStatus", &T::taxCheckStatus),
            rec::field("taxAuthorityCode", &T::taxAuthorityCode),
            rec::field("taxErrorMessage", &T::taxErrorMessage),
            rec::field("ikey", &T::ikey),
            rec::field("refIkey", &T::refIkey),
            rec::field("extra", &T::extra),
            rec::field("userId", &T::userId),
            rec::field("updateUserId", &T::updateUserId),
            rec::field("amount", &T::amount),
            rec::field("errorPublish", &T::errorPublish),
            rec::field("typeInv", &T::typeInv),
            rec::field("invoiceProducts", &T::invoiceProducts),
        };
    }
};

} // namespace qorv::invoice
