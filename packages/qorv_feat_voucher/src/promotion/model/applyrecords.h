#pragma once

#include "platform/record/record.h"

#include <variant>

namespace qorv::promotion {

/// The query of the rows a promotion may be applied to (the simple vouchers have their own).
/// The repository sets `comId` to the logged-in store before it sends the record.
struct ApplyRequest
{
    enum Target : int {
        CardKinds = 1,
        Customers = 2,
    };

    int type = CardKinds;
    int page = 0;
    int size = 20;
    qint64 comId = 0;
    std::optional<qint64> voucherId;
    QString keyword; ///< sent trimmed
    bool getDefault = false;

    static constexpr auto fields()
    {
        using T = ApplyRequest;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("comId", &T::comId),
            rec::field("voucherId", &T::voucherId),
            rec::field("keyword", &T::keyword),
            rec::field("getDefault", &T::getDefault),
        };
    }
};

/// A member-card kind row; `voucherId` present means the promotion applies to it.
struct ApplyCard
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    std::optional<qint64> voucherId;
    std::optional<qint64> cardId;
    std::optional<QString> cardName;
    qint64 totalCustomer = 0;

    static constexpr auto fields()
    {
        using T = ApplyCard;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("voucherId", &T::voucherId),
            rec::field("cardId", &T::cardId),
            rec::field("cardName", &T::cardName),
            rec::field("totalCustomer", &T::totalCustomer),
        };
    }
};

/// A customer row; `voucherId` present means the promotion applies to the customer.
struct ApplyCustomer
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    std::optional<qint64> voucherId;
    std::optional<qint64> customerId;
    std::optional<QString> customerName;
    QJsonValue taxCode; ///< any value, shown as text
    QJsonValue code2;   ///< any value, kept

    static constexpr auto fields()
    {
        using T = ApplyCustomer;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("voucherId", &T::voucherId),
            rec::field("customerId", &T::customerId),
            rec::field("customerName", &T::customerName),
            rec::field("taxCode", &T::taxCode),
            rec::field("code2", &T::code2),
        };
    }
};

/// A row of the application list: a card kind (query type 1) or a customer (type 2).
using ApplyRow = std::variant<ApplyCard, ApplyCustomer>;

/// One changed row: its record id as loaded (none when it has none) and its card kind or customer.
struct ApplyItem
{
    std::optional<qint64> id;
    std::optional<qint64> applyId;

    bool operator==(const ApplyItem &) const = default;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("id", &ApplyItem::id), rec::field("applyId", &ApplyItem::applyId)};
    }
};

/// The body of both apply requests. `checkAllType` is 1 (all ticked) or 2 (all unticked) for the
/// apply-all request and none, still written as null, for the plain one. The repository sets
/// `comId` to the logged-in store before it sends the record.
struct ApplyResponse
{
    qint64 comId = 0;
    std::optional<qint64> voucherId;
    std::optional<int> checkAllType;
    int applyType = ApplyRequest::CardKinds;
    QList<ApplyItem> applyItem;

    static constexpr auto fields()
    {
        using T = ApplyResponse;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("voucherId", &T::voucherId),
            rec::field("checkAllType", &T::checkAllType),
            rec::field("applyType", &T::applyType),
            rec::field("applyItem", &T::applyItem),
        };
    }
};

} // namespace qorv::promotion
