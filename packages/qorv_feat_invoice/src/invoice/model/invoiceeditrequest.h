#pragma once

#include "platform/record/record.h"

namespace qorv::invoice {

struct InvoiceResponse;

/// The body that changes an invoice: the editor's values, or (re-dating before publishing) the
/// invoice's own values with another date. Ten keys in this order.
struct InvoiceEditRequest
{
    qint64 id = 0;
    qint64 customerId = 0;
    QString arisingDate; ///< "dd/MM/yyyy"
    QString paymentMethod;
    double discountAmount = 0;
    double totalPreTax = 0;
    int vatRate = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    double amount = 0;

    /// The invoice's own values, dated `arisingDate`.
    [[nodiscard]] static InvoiceEditRequest redated(const InvoiceResponse &invoice, const QString &arisingDate);

    friend bool operator==(const InvoiceEditRequest &, const InvoiceEditRequest &) = default;

    static constexpr auto fields()
    {
        using T = InvoiceEditRequest;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("customerId", &T::customerId),
            rec::field("arisingDate", &T::arisingDate),
            rec::field("paymentMethod", &T::paymentMethod),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("totalPreTax", &T::totalPreTax),
            rec::field("vatRate", &T::vatRate),
            rec::field("vatAmount", &T::vatAmount),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("amount", &T::amount),
        };
    }
};

} // namespace qorv::invoice
