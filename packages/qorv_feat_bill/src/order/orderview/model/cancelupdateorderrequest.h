#pragma once

#include "platform/record/record.h"

namespace qorv {

/// Which bill to cancel, or to ask about changing. Its JSON is the plain form {billId, comId,
/// billCode}; a completed bill is cancelled with its refund method instead of its number
/// (completedBillForm).
struct CancelUpdateOrderRequest
{
    qint64 billId = 0;
    qint64 comId = 0;
    QString billCode;
    QString paymentMethod; ///< how a completed bill's money goes back; not in the plain form

    /// The body that cancels a completed bill: {billId, comId, paymentMethod}.
    struct CompletedBillForm
    {
        qint64 billId = 0;
        qint64 comId = 0;
        QString paymentMethod;

        static constexpr auto fields()
        {
            using F = CompletedBillForm;
            return std::tuple{
                rec::field("billId", &F::billId),
                rec::field("comId", &F::comId),
                rec::field("paymentMethod", &F::paymentMethod),
            };
        }
    };

    [[nodiscard]] CompletedBillForm completedBillForm() const { return {billId, comId, paymentMethod}; }

    friend bool operator==(const CancelUpdateOrderRequest &, const CancelUpdateOrderRequest &) = default;

    static constexpr auto fields()
    {
        using R = CancelUpdateOrderRequest;
        return std::tuple{
            rec::field("billId", &R::billId),
            rec::field("comId", &R::comId),
            rec::field("billCode", &R::billCode),
        };
    }
};

} // namespace qorv
