#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body that pays off what is owed on a bill.
struct PayDebt
{
    qint64 id = 0; ///< the bill
    double amount = 0;
    double cardAmount = 0;
    QString paymentMethod;

    friend bool operator==(const PayDebt &, const PayDebt &) = default;

    static constexpr auto fields()
    {
        using P = PayDebt;
        return std::tuple{
            rec::field("id", &P::id),
            rec::field("amount", &P::amount),
            rec::field("cardAmount", &P::cardAmount),
            rec::field("paymentMethod", &P::paymentMethod),
        };
    }
};

} // namespace qorv
