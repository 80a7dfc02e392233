#pragma once

#include "platform/record/record.h"

namespace qorv::promotion {

/// The promotion list query (the simple-voucher list has a record of its own). The repository
/// sends it as `type` = 2 (promotions), `page`, `size`, `comId` = the current store, `keyword`.
struct VoucherRequest
{
    int page = 0; ///< first page 0
    int size = 20;
    QString keyword;

    bool operator==(const VoucherRequest &) const = default;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("page", &VoucherRequest::page),
            rec::field("size", &VoucherRequest::size),
            rec::field("keyword", &VoucherRequest::keyword),
        };
    }
};

} // namespace qorv::promotion
