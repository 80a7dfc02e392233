#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The payment of a bill as the bill endpoints carry it; the same keys and writer as PaymentMB.
/// Its times are read leniently: a date the back-end garbled reads as none, so one bad date never
/// makes a whole bill unreadable.
struct PaymentBE
{
    static constexpr bool strictListElements = true;

    qint64 creator = 0;
    QDateTime createTime; ///< invalid when absent or unreadable
    qint64 updater = 0;
    QDateTime updateTime; ///< invalid when absent or unreadable
    qint64 id = 0;
    qint64 billId = 0;
    /// The method as displayed: the translated cash or transfer text, or a typed name.
    std::optional<QString> paymentMethod;
    double amount = 0;     ///< paid in cash, by transfer or by the other method
    double cardAmount = 0; ///< taken from the customer's member card
    double refund = 0;     ///< given back
    int debtType = 0;
    double debt = 0; ///< left owing

    // Memory only: the gas payment panel's choice.
    int methodIndex = 0; ///< 0 cash, 1 bank transfer
    bool isDebt = false; ///< the panel's debt switch

    friend bool operator==(const PaymentBE &, const PaymentBE &) = default;

    static constexpr auto fields()
    {
        using P = PaymentBE;
        return std::tuple{
            rec::field("creator", &P::creator),
            rec::field("createTime", &P::createTime).lenient(),
            rec::field("updater", &P::updater),
            rec::field("updateTime", &P::updateTime).lenient(),
            rec::field("id", &P::id),
            rec::field("billId", &P::billId),
            rec::field("paymentMethod", &P::paymentMethod),
            rec::field("amount", &P::amount),
            rec::field("cardAmount", &P::cardAmount),
            rec::field("refund", &P::refund),
            rec::field("debtType", &P::debtType),
            rec::field("debt", &P::debt),
        };
    }
};

} // namespace qorv
