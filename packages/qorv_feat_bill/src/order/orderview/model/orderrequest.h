#pragma once

#include "platform/record/record.h"

#include <QDateTime>

namespace qorv {

/// The query of a page of the bills list. All seven keys always go: no status (every status) and
/// no period are nulls, not missing keys.
struct OrderRequest
{
    qint64 page = 0;
    qint64 size = 10;
    QStringList sort;                ///< always empty
    QString keyword;                 ///< trimmed by the caller
    std::optional<int> status;       ///< 0 processing, 1 completed, 2 cancelled; none for every status
    std::optional<QString> fromDate; ///< "yyyy-MM-dd HH:mm:ss"
    std::optional<QString> toDate;   ///< "yyyy-MM-dd HH:mm:ss"

    /// A bound of the period as the back-end reads it; none for no date.
    [[nodiscard]] static std::optional<QString> timeText(const QDateTime &time)
    {
        if (!time.isValid())
            return std::nullopt;
        return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    friend bool operator==(const OrderRequest &, const OrderRequest &) = default;

    static constexpr auto fields()
    {
        using R = OrderRequest;
        return std::tuple{
            rec::field("page", &R::page),
            rec::field("size", &R::size, qint64(10)),
            rec::field("sort", &R::sort),
            rec::field("keyword", &R::keyword),
            rec::field("status", &R::status),
            rec::field("fromDate", &R::fromDate),
            rec::field("toDate", &R::toDate),
        };
    }
};

} // namespace qorv
