#pragma once

#include "utils/vouchertypeenum.h"

#include "platform/record/record.h"

#include <optional>

namespace qorv::voucher {

/// The simple-voucher list query (the promotion list has a record of its own), sent as the query
/// parameters comId, page, size, keyword, fromDate, toDate, type. `type` is the list kind of
/// simple vouchers (1; promotions are 2). The repository writes the session's store into `comId`
/// when it sends the query, so a list opened offline asks for the right store once back online.
struct VoucherRequest
{
    qint64 comId = 0;
    int page = 0; ///< first page 0
    int size = 20;
    std::optional<QString> keyword; ///< none until the first search, then the trimmed text
    QString fromDate;
    QString toDate;
    int type = VoucherTypeEnum::wireValue(VoucherTypeEnum::voucher);

    bool operator==(const VoucherRequest &) const = default;

    static constexpr auto fields()
    {
        using T = VoucherRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("keyword", &T::keyword),
            rec::field("fromDate", &T::fromDate),
            rec::field("toDate", &T::toDate),
            rec::field("type", &T::type),
        };
    }
};

} // namespace qorv::voucher
