#pragma once

#include "platform/record/record.h"

#include <QPair>

namespace qorv::report {

/// The query of the report endpoints: the store and the range of days ("yyyy-MM-dd", the last day
/// included), and the grouping of the revenue series (1 by month, 2 by day, 3 by hour) when set.
/// The key of each field is its name; the four keys go out in this order, an unset type as the
/// bare key "type".
struct ReportParamsRequest
{
    qint64 comId = 0;
    QString fromDate;
    QString toDate;
    std::optional<int> type;

    friend bool operator==(const ReportParamsRequest &, const ReportParamsRequest &) = default;

    static constexpr auto fields()
    {
        using S = ReportParamsRequest;
        return std::tuple{
            rec::field("comId", &S::comId),
            rec::field("fromDate", &S::fromDate),
            rec::field("toDate", &S::toDate),
            rec::field("type", &S::type),
        };
    }

    /// The query pairs in order; a pair without a value is sent as its bare key.
    [[nodiscard]] QList<QPair<QString, std::optional<QString>>> toQuery() const
    {
        return {{QStringLiteral("comId"), QString::number(comId)}, {QStringLiteral("fromDate"), fromDate},
            {QStringLiteral("toDate"), toDate},
            {QStringLiteral("type"), type ? std::optional<QString>(QString::number(*type)) : std::nullopt}};
    }
};

} // namespace qorv::report

Q_DECLARE_METATYPE(qorv::report::ReportParamsRequest)
