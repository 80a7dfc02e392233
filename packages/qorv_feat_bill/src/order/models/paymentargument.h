#pragma once

#include "platform/record/record.h"

namespace qorv {

/// What the payment sheet is opened with: the amount to settle and what the sheet may offer.
struct PaymentArgument
{
    double totalAmount = 0;          ///< the amount to settle
    bool isPayOff = false;           ///< a debt is being paid off: the amount is capped at the total
    bool haveCard = false;           ///< the customer has a member card that can pay
    std::optional<double> cardMoney; ///< the card's money balance; none counts as 0
    // Memory only.
    bool isReturn = false; ///< the order is in return mode
    bool isRefund = false; ///< money is handed back

    static constexpr auto fields()
    {
        using P = PaymentArgument;
        return std::tuple{
            rec::field("totalAmount", &P::totalAmount),
            rec::field("isPayOff", &P::isPayOff),
            rec::field("haveCard", &P::haveCard),
            rec::field("cardMoney", &P::cardMoney),
        };
    }
};

} // namespace qorv
