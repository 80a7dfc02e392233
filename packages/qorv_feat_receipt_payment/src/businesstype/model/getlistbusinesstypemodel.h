#pragma once

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::receiptpayment {

/// The business-type list query: the session's store, the kind (0 receipts, 1 payments) and the
/// trimmed search text, none until the user first searches.
struct GetListBusinessTypeModel
{
    std::optional<qint64> comId;
    std::optional<int> type;
    std::optional<QString> keyword;

    friend bool operator==(const GetListBusinessTypeModel &, const GetListBusinessTypeModel &) = default;

    /// {comId, type, keyword}, nulls included.
    [[nodiscard]] QByteArray toJson() const;

    static constexpr auto fields()
    {
        using T = GetListBusinessTypeModel;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("type", &T::type),
            rec::field("keyword", &T::keyword),
        };
    }
};

} // namespace qorv::receiptpayment
