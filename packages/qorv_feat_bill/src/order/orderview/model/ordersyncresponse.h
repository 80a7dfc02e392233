#pragma once

#include "platform/record/record.h"

#include <QJsonValue>

#include <optional>

namespace qorv {

/// The bill a result of the offline synchronisation is about: the back-end's id (of whatever
/// kind it sends) and the offline number the result is matched on.
struct BillInfo
{
    QJsonValue id = QJsonValue(QJsonValue::Null);
    QString code; ///< the offline number ("DH" + counter) of the bill sent

    static constexpr auto fields()
    {
        using B = BillInfo;
        return std::tuple{
            rec::field("id", &B::id),
            rec::field("code", &B::code).required(),
        };
    }
};

/// One result of the offline synchronisation, one per bill sent. A result without `billInfo` or
/// its `code` cannot be matched to a bill, so the whole reply does not read.
struct OrderSyncResponse
{
    std::optional<QString> code;
    std::optional<QString> message; ///< the back-end's error for this bill
    BillInfo billInfo;
    std::optional<bool> status; ///< false: this bill was refused; absent counts as accepted

    /// The bill was taken.
    [[nodiscard]] bool accepted() const { return status.value_or(true); }

    static constexpr auto fields()
    {
        using S = OrderSyncResponse;
        return std::tuple{
            rec::field("code", &S::code),
            rec::field("message", &S::message),
            rec::field("billInfo", &S::billInfo).required(),
            rec::field("status", &S::status),
        };
    }
};

} // namespace qorv
