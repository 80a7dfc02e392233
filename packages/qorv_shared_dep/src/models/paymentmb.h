#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The payment of a bill.
struct PaymentMB
{
    static constexpr bool strictListElements = true;

    qint64 creator = 0;
    QDateTime createTime; ///< invalid when absent
    qint64 updater = 0;
    QDateTime updateTime; ///< invalid when absent
    qint64 id = 0;
    qint64 billId = 0;
    std::optional<QString> paymentMethod; ///< the method chosen in the payment sheet
    double amount = 0;                    ///< amount paid
    double cardAmount = 0;                ///< part paid from a member card
    double refund = 0;                    ///< change given back
    int debtType = 0;
    double debt = 0; ///< amount left owing

    // Memory only: index of the chosen method in the payment views (0 cash, 1 bank transfer).
    // The payment sheet's controller mirrors it for the view.
    int methodIndex = 0;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("creator", &PaymentMB::creator),
            rec::field("createTime", &PaymentMB::createTime),
            rec::field("updater", &PaymentMB::updater),
            rec::field("updateTime", &PaymentMB::updateTime),
            rec::field("id", &PaymentMB::id),
            rec::field("billId", &PaymentMB::billId),
            rec::field("paymentMethod", &PaymentMB::paymentMethod),
            rec::field("amount", &PaymentMB::amount),
            rec::field("cardAmount", &PaymentMB::cardAmount),
            rec::field("refund", &PaymentMB::refund),
            rec::field("debtType", &PaymentMB::debtType),
            rec::field("debt", &PaymentMB::debt),
        };
    }
};

} // namespace qorv
