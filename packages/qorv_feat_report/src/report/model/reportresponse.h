/*
 * Describes three report answers: the revenue series with its points, the order counts and the
 * electronic-invoice counts. Each record is plain data with a fields() table whose keys equal the
 * member names, and none has a step after reading, so days and creation times stay texts. The
 * revenue records mark no field required; the two count records require the store, the days and
 * the creation time but not the counts.
 */
#pragma once

#include "platform/record/record.h"

namespace qorv::report {

/// One point of the revenue series: the revenue and estimated profit of one period.
struct ReportDetailResponse
{
    QString fromDate;
    QString toDate;
    double revenue = 0;
    double profit = 0;

    // Compares all members, the doubles exactly and without a tolerance.
    friend bool operator==(const ReportDetailResponse &, const ReportDetailResponse &) = default;

    static constexpr auto fields()
    {
        using S = ReportDetailResponse;
        return std::tuple{
            rec::field("fromDate", &S::fromDate),
            rec::field("toDate", &S::toDate),
            rec::field("revenue", &S::revenue),
            rec::field("profit", &S::profit),
        };
    }
};

/// The revenue and estimated profit of a range, with one point per period of its grouping.
struct ReportResponse
{
    // Starts at 0, which is none of the grouping values 1 to 3 that ReportParamsRequest describes.
    int type = 0;
    QString fromDate;
    QString toDate;
    // The range totals are fields of their own; nothing here adds them up from detail.
    double revenue = 0;
    double profit = 0;
    // Kept as text, unlike ReportInventoryCommonStats, which reads its creation time into a
    // QDateTime.
    QString createTime;
    // The points bring their own fields() table, so a new key of a point belongs there and not in
    // the table below.
    QList<ReportDetailResponse> detail;

    friend bool operator==(const ReportResponse &, const ReportResponse &) = default;

    static constexpr auto fields()
    {
        using S = ReportResponse;
        return std::tuple{
            rec::field("type", &S::type),
            rec::field("fromDate", &S::fromDate),
            rec::field("toDate", &S::toDate),
            rec::field("revenue", &S::revenue),
            rec::field("profit", &S::profit),
            rec::field("createTime", &S::createTime),
            rec::field("detail", &S::detail),
        };
    }
};

/// The order counts of a range.
struct BillReportResponse
{
    qint64 comId = 0;
    QString fromDate;
    QString toDate;
    /// Orders still in progress.
    int processingCount = 0;
    // A separate figure of the answer, not derived from processingCount.
    int allCount = 0;
    QString createTime;

    friend bool operator==(const BillReportResponse &, const BillReportResponse &) = default;

    static constexpr auto fields()
    {
        using S = BillReportResponse;
        return std::tuple{
            rec::field("comId", &S::comId).required(),
            rec::field("fromDate", &S::fromDate).required(),
            rec::field("toDate", &S::toDate).required(),
            rec::field("processingCount", &S::processingCount),
            rec::field("allCount", &S::allCount),
            rec::field("createTime", &S::createTime).required(),
        };
    }
};

/// The electronic-invoice counts of a range, by state.
struct InvoiceReportResponse
{
    qint64 comId = 0;
    QString fromDate;
    QString toDate;
    /// Not yet processed.
    int newCount = 0;
    int processingCount = 0;
    /// Processed successfully.
    int doneCount = 0;
    // Read as its own key; it is not computed from the three state counts above, nor compared with
    // them.
    int allCount = 0;
    QString createTime;

    friend bool operator==(const InvoiceReportResponse &, const InvoiceReportResponse &) = default;

    static constexpr auto fields()
    {
        using S = InvoiceReportResponse;
        return std::tuple{
            rec::field("comId", &S::comId).required(),
            rec::field("fromDate", &S::fromDate).required(),
            rec::field("toDate", &S::toDate).required(),
            rec::field("newCount", &S::newCount),
            rec::field("processingCount", &S::processingCount),
            rec::field("doneCount", &S::doneCount),
            rec::field("allCount", &S::allCount),
            rec::field("createTime", &S::createTime).required(),
        };
    }
};

} // namespace qorv::report
