#pragma once

#include "platform/record/record.h"

namespace qorv::receiptpayment {

/// One tab of the list's type filter: none for the all tab, 0 receipts, 1 payments.
struct ReceiptFilterMode
{
    std::optional<int> type;
    QString name;
    int position = 0;

    friend bool operator==(const ReceiptFilterMode &, const ReceiptFilterMode &) = default;

    static constexpr auto fields()
    {
        using T = ReceiptFilterMode;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("name", &T::name),
            rec::field("position", &T::position),
        };
    }
};

} // namespace qorv::receiptpayment
