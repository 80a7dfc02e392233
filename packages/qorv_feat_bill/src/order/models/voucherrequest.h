#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The query of the promotions offered for a bill: its customer (0 for none) and the typed text.
struct VoucherRequest
{
    qint64 customerId = 0;
    QString keyword;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("customerId", &VoucherRequest::customerId),
            rec::field("keyword", &VoucherRequest::keyword),
        };
    }
};

} // namespace qorv
