/*
 * Holds a bill's e-invoice state as three optional values, so a value that was not given stays
 * distinct from 0 or empty text, and lists their keys for record conversion.
 */
#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The e-invoice state of a bill.
struct InvoiceInfo
{
    std::optional<int> status;
    std::optional<QString> ikey;
    std::optional<int> taxCheckStatus;

    friend bool operator==(const InvoiceInfo &, const InvoiceInfo &) = default;

    static constexpr auto fields()
    {
        using I = InvoiceInfo;
        return std::tuple{
            rec::field("status", &I::status),
            rec::field("ikey", &I::ikey),
            rec::field("taxCheckStatus", &I::taxCheckStatus),
        };
    }
};

} // namespace qorv
