#pragma once

#include "reportparamsrequest.h"

namespace qorv::report {

/// The ranking of the hot-selling report, in the order the sort menu lists them.
enum class ProductHotSalesStatsOrder { revenueDesc, quantityDesc };

/// The translation key of a ranking's name.
[[nodiscard]] inline QString displayNameKey(ProductHotSalesStatsOrder order)
{
    return order == ProductHotSalesStatsOrder::revenueDesc
        ? QStringLiteral("report_product_hot_sales_stats_sort_revenue_desc")
        : QStringLiteral("report_product_hot_sales_stats_sort_quantity_desc");
}

/// The query of the hot-selling endpoint: the report query with "type" saying the ranking (0 by
/// revenue, 1 by quantity) in place of the query's own type, in the same fourth place.
struct ProductHotSalesStatsRequestParams
{
    ReportParamsRequest params;
    ProductHotSalesStatsOrder order = ProductHotSalesStatsOrder::revenueDesc;

    [[nodiscard]] QList<QPair<QString, std::optional<QString>>> toQuery() const
    {
        auto query = params.toQuery();
        query[3].second = QString::number(order == ProductHotSalesStatsOrder::revenueDesc ? 0 : 1);
        return query;
    }
};

/// One product of the hot-selling report: its revenue and the quantity sold in the range.
struct ProductHotSalesStats
{
    qint64 id = 0;
    QString name;
    std::optional<QString> unitName;
    double totalAmount = 0;
    double totalQuantity = 0;
    /// The web address of the product's picture.
    std::optional<QString> image;

    friend bool operator==(const ProductHotSalesStats &, const ProductHotSalesStats &) = default;

    static constexpr auto fields()
    {
        using S = ProductHotSalesStats;
        return std::tuple{
            rec::field("id", &S::id).required(),
            rec::field("name", &S::name).required(),
            rec::field("unitName", &S::unitName),
            rec::field("totalAmount", &S::totalAmount).required(),
            rec::field("totalQuantity", &S::totalQuantity).required(),
            rec::field("image", &S::image),
        };
    }
};

} // namespace qorv::report
