#pragma once

#include "platform/record/record.h"

namespace qorv::receiptpayment {

/// One cash-book entry as the list shows it. The links (bill, warehouse document) and the
/// business type stay none when the back-end leaves them out: an entry without a link is not
/// linked to document 0.
struct ReceiptPaymentItem
{
    qint64 id = 0;
    int type = 0; ///< 0 receipt (money in), 1 payment (money out)
    QString typeDesc;
    QString date; ///< begins "yyyy-MM-dd HH:mm"
    QString no;
    double amount = 0.0;
    QString customerName;
    qint64 customerId = 0;
    QString note;
    std::optional<qint64> businessTypeId;
    std::optional<qint64> billId;
    std::optional<qint64> rsInOutWardId;
    std::optional<QString> businessTypeName;

    friend bool operator==(const ReceiptPaymentItem &, const ReceiptPaymentItem &) = default;

    /// True for a payment: every type other than 0 counts as money out.
    [[nodiscard]] bool isPayment() const { return type != 0; }

    static constexpr auto fields()
    {
        using T = ReceiptPaymentItem;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("type", &T::type),
            rec::field("typeDesc", &T::typeDesc),
            rec::field("date", &T::date),
            rec::field("no", &T::no),
            rec::field("amount", &T::amount),
            rec::field("customerName", &T::customerName),
            rec::field("customerId", &T::customerId),
            rec::field("note", &T::note),
            rec::field("businessTypeId", &T::businessTypeId),
            rec::field("billId", &T::billId),
            rec::field("rsInOutWardId", &T::rsInOutWardId),
            rec::field("businessTypeName", &T::businessTypeName),
        };
    }
};

} // namespace qorv::receiptpayment
