#pragma once

#include "platform/record/record.h"

namespace qorv::invoice {

/// The query of the invoice list. The list holds its dates as "dd/MM/yyyy" and sends them as
/// "yyyy-MM-dd" (empty when not set); the all tab sends `taxCheckStatus` null. All six keys are
/// written, the null included.
struct InvoiceParams
{
    std::optional<int> taxCheckStatus;
    int page = 0;
    QString customerName;
    QString fromDate;
    QString toDate;
    int size = kPageSize;

    /// Every page of the list holds this many invoices.
    static constexpr int kPageSize = 10;

    /// Both ends of the date range set.
    [[nodiscard]] bool hasDateRange() const { return !fromDate.isEmpty() && !toDate.isEmpty(); }

    friend bool operator==(const InvoiceParams &, const InvoiceParams &) = default;

    static constexpr auto fields()
    {
        using T = InvoiceParams;
        return std::tuple{
            rec::field("taxCheckStatus", &T::taxCheckStatus),
            rec::field("page", &T::page),
            rec::field("customerName", &T::customerName),
            rec::field("fromDate", &T::fromDate),
            rec::field("toDate", &T::toDate),
            rec::field("size", &T::size),
        };
    }
};

} // namespace qorv::invoice
