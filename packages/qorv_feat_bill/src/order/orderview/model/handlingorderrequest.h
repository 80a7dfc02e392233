/*
 * Groups a bill's identity, its payment method and time, and its amounts into one record, with a
 * field table that ties each member to its JSON key.
 */
#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body that completes a bill with its payment.
struct HandlingOrderRequest
{
    qint64 billId = 0;
    QString billCode;
    QString paymentMethod; ///< the method as displayed
    QString paymentTime;   ///< "yyyy-MM-dd HH:mm:ss"
    double amount = 0;
    double cardAmount = 0;
    double refund = 0;
    double debt = 0;

    friend bool operator==(const HandlingOrderRequest &, const HandlingOrderRequest &) = default;

    static constexpr auto fields()
    {
        using R = HandlingOrderRequest;
        // A new member must be listed here as well to appear in the JSON, whereas the defaulted
        // comparison above takes it in by itself.
        return std::tuple{
            rec::field("billId", &R::billId),
            rec::field("billCode", &R::billCode),
            rec::field("paymentMethod", &R::paymentMethod),
            rec::field("paymentTime", &R::paymentTime),
            rec::field("amount", &R::amount),
            rec::field("cardAmount", &R::cardAmount),
            rec::field("refund", &R::refund),
            rec::field("debt", &R::debt),
        };
    }
};

} // namespace qorv
