/*
 * Holds one voucher use as plain data and lists its JSON keys, so the generic record code can
 * handle it without code of its own.
 */
#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One past use of a voucher.
struct HistoryUsage
{
    static constexpr bool strictListElements = true;

    QString companyName;
    QString customerName;
    QString billCode;
    double voucherValue = 0;
    QString createTime; ///< as the back end writes it
    qint64 voucherId = 0;
    double billValue = 0;

    static constexpr auto fields()
    {
        // These strings are the JSON keys: renaming a member leaves the format alone, while
        // changing a string changes it.
        return std::tuple{
            rec::field("companyName", &HistoryUsage::companyName),
            rec::field("customerName", &HistoryUsage::customerName),
            rec::field("billCode", &HistoryUsage::billCode),
            rec::field("voucherValue", &HistoryUsage::voucherValue),
            rec::field("createTime", &HistoryUsage::createTime),
            rec::field("voucherId", &HistoryUsage::voucherId),
            rec::field("billValue", &HistoryUsage::billValue),
        };
    }
};

} // namespace qorv
