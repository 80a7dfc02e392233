#pragma once

#include "models/customerresponse.h"

namespace qorv {

/// The member card of a bill's customer: its balances and the card itself. A bill or a row has a
/// card when cardInformation is present.
struct CustomerCard
{
    qint64 pointBalance = 0;
    double moneyBalance = 0; ///< what the card can still pay
    std::optional<CardInformation> cardInformation;

    friend bool operator==(const CustomerCard &, const CustomerCard &) = default;

    static constexpr auto fields()
    {
        using C = CustomerCard;
        return std::tuple{
            rec::field("pointBalance", &C::pointBalance),
            rec::field("moneyBalance", &C::moneyBalance),
            rec::field("cardInformation", &C::cardInformation),
        };
    }
};

} // namespace qorv
