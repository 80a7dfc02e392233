#pragma once

#include "demostore.h"
#include "routetable.h"

#include <QDate>
#include <QJsonObject>

namespace qorv::backend {

/// The report endpoints behind the token, computed from what the stand-in stores, for the store
/// and the days asked ("yyyy-MM-dd"; the to-day counts to its last second):
///   GET "/api/client/page/home/revenue-common-stats": revenue and estimated profit of the
///       completed bills, with one point per month (type 1), day (2) or hour of the day (3);
///   GET "/api/client/page/home/bill-common-stats": all bills and those still in progress;
///   GET "/api/client/page/home/invoice-common-stats": the store's e-invoices by state (the
///       "invoice" collection when there is one): not yet sent, being checked, valid;
///   GET "/api/client/page/report/product-hot-sales-stats": products by revenue (type 0) or by
///       quantity sold (type 1), largest first;
///   GET "/api/client/page/report/revenue-cost-price-by-product": revenue, discount and profit by
///       product, as grouped texts;
///   GET "/api/client/page/report/general-input-output-inventory": per product its stock at the
///       start, what came in and went out over the days, and its stock at the end (texts);
///   GET "/api/client/page/report/inventory-common-stats-v2": the stock on hand and its value, a
///       page of products at a time (page, size);
///   GET "/api/client/page/report/product-profit-stats": revenue minus cost by product.
/// A bill's day is its billDate (else its createTime); revenue counts completed bills (status 1),
/// a line's cost is its quantity at the product's purchase price ("purchasePrice", 0 when the
/// product has none). Stock is read from the product records ("inventoryCount"; a record without
/// it holds none). A query for another store than the token's is refused; days that do not read
/// are a bad request.
class ReportEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

    /// The grouping of the revenue series: 1 by month, 2 by day, 3 by hour of the day.
    static constexpr int kByMonth = 1;
    static constexpr int kByDay = 2;
    static constexpr int kByHour = 3;
};

} // namespace qorv::backend
