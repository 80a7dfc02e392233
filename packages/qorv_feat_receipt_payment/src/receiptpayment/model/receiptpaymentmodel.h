#pragma once

#include "receiptpaymentitem.h"

namespace qorv::receiptpayment {

/// The answer of the list request: the period as the back-end echoes it, the totals of the
/// whole query (every page, not only this one) and one page of entries.
struct ReceiptPaymentModel
{
    qint64 comId = 0;
    QString fromDate;
    QString toDate;
    double receiptAmount = 0.0;
    double paymentAmount = 0.0;
    QList<ReceiptPaymentItem> receiptPaymentList;

    friend bool operator==(const ReceiptPaymentModel &, const ReceiptPaymentModel &) = default;

    /// Receipts less payments of the whole query.
    [[nodiscard]] double balance() const { return receiptAmount - paymentAmount; }

    static constexpr auto fields()
    {
        using T = ReceiptPaymentModel;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("fromDate", &T::fromDate),
            rec::field("toDate", &T::toDate),
            rec::field("receiptAmount", &T::receiptAmount),
            rec::field("paymentAmount", &T::paymentAmount),
            rec::field("receiptPaymentList", &T::receiptPaymentList),
        };
    }
};

} // namespace qorv::receiptpayment
