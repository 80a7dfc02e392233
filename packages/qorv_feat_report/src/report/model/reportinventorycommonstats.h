#pragma once

#include "platform/record/record.h"

namespace qorv::report {

/// One product of the inventory statistics page: its quantity on hand and the stock's value.
struct ReportInventoryCommonStatsDetail
{
    qint64 id = 0;
    /// The product code shown beside a barcode icon.
    QString code2;
    QString name;
    double toOnHand = 0;
    double toValue = 0;

    friend bool operator==(const ReportInventoryCommonStatsDetail &, const ReportInventoryCommonStatsDetail &)
        = default;

    static constexpr auto fields()
    {
        using S = ReportInventoryCommonStatsDetail;
        return std::tuple{
            rec::field("id", &S::id).required(),
            rec::field("code2", &S::code2).required(),
            rec::field("name", &S::name).required(),
            rec::field("toOnHand", &S::toOnHand).required(),
            rec::field("toValue", &S::toValue).required(),
        };
    }
};

/// The stock on hand and its value, with one page of products.
struct ReportInventoryCommonStats
{
    qint64 comId = 0;
    /// Whatever the back-end echoes of the search word.
    QJsonValue keyword = QJsonValue(QJsonValue::Null);
    double toOnHand = 0;
    double toValue = 0;
    /// A text that is no date and time reads as none.
    QDateTime createTime;
    QList<ReportInventoryCommonStatsDetail> detail;

    friend bool operator==(const ReportInventoryCommonStats &, const ReportInventoryCommonStats &) = default;

    static constexpr auto fields()
    {
        using S = ReportInventoryCommonStats;
        return std::tuple{
            rec::field("comId", &S::comId).required(),
            rec::field("keyword", &S::keyword),
            rec::field("toOnHand", &S::toOnHand).required(),
            rec::field("toValue", &S::toValue).required(),
            rec::field("createTime", &S::createTime).lenient(),
            rec::field("detail", &S::detail).required(),
        };
    }
};

} // namespace qorv::report
