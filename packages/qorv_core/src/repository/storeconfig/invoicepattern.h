#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One invoice pattern (form and serial) registered for the store.
struct InvoicePattern
{
    QString pattern;
    QString startDate;
    /// Its state at the back-end; 0 when the answer has none.
    int status = 0;

    friend bool operator==(const InvoicePattern &, const InvoicePattern &) = default;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("pattern", &InvoicePattern::pattern),
            rec::field("startDate", &InvoicePattern::startDate),
            rec::field("status", &InvoicePattern::status),
        };
    }
};

} // namespace qorv
