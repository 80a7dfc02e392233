#pragma once

#include "model/producthotsalesstats.h"
#include "model/reportinventorycommonstats.h"
#include "model/reportparamsrequest.h"
#include "model/reportproductprofitstats.h"
#include "model/reportresponse.h"
#include "model/revenuebyproductresponse.h"
#include "model/stockresponse.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv::report {

/// The eight report endpoints. Every call is a GET whose query goes out in the query record's
/// key order (an unset value as its bare key). Each answer is an envelope:
///  - no answer (no network, a time-out, a cancelled request): the empty failed envelope
///    (status false, no reason, no messages, no data);
///  - the back-end's error envelope: as it came;
///  - an answer that cannot be read (a required key missing, a value of the wrong kind, a figure
///    that is no whole number): nothing, which the caller treats like a failure.
/// All answers but the inventory page are read on a worker thread, so a long product list costs
/// the window no frames.
class ReportRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    template<class T> using Answer = QCoro::Task<std::optional<BaseResponsePos<T>>>;

    static inline const QString kRevenue = QStringLiteral("/api/client/page/home/revenue-common-stats");
    static inline const QString kBill = QStringLiteral("/api/client/page/home/bill-common-stats");
    static inline const QString kInvoice = QStringLiteral("/api/client/page/home/invoice-common-stats");
    static inline const QString kRevenueByProduct
        = QStringLiteral("/api/client/page/report/revenue-cost-price-by-product");
    static inline const QString kStock = QStringLiteral("/api/client/page/report/general-input-output-inventory");
    static inline const QString kHotSales = QStringLiteral("/api/client/page/report/product-hot-sales-stats");
    static inline const QString kProductProfit = QStringLiteral("/api/client/page/report/product-profit-stats");
    static inline const QString kInventory = QStringLiteral("/api/client/page/report/inventory-common-stats-v2");

    Answer<ReportResponse> getRevenue(ReportParamsRequest params);
    Answer<BillReportResponse> getReportBill(ReportParamsRequest params);
    Answer<InvoiceReportResponse> getReportInvoice(ReportParamsRequest params);
    Answer<RevenueByProductResponse> getReportRevenueCostPriceByProduct(ReportParamsRequest params);
    Answer<StockResponse> getStockReport(ReportParamsRequest params);
    /// The products of the `detail` list inside data (a data without it: an empty list).
    Answer<QList<ProductHotSalesStats>> getProductHotSalesStats(ProductHotSalesStatsRequestParams params);
    Answer<ReportProductProfitStats> getProductProfitStats(ReportParamsRequest params);
    /// One page of products (page from 0; size 20 on a wide window, 10 on a phone); the query
    /// carries comId, a bare keyword, fromDate, toDate, page and size, in this order.
    Answer<ReportInventoryCommonStats> getInventoryCommonStats(
        qint64 comId, QString fromDate, QString toDate, int page, int size);

    /// `path` followed by the query pairs, percent-encoded; a pair without a value as its bare key.
    [[nodiscard]] static QString withQuery(
        const QString &path, const QList<QPair<QString, std::optional<QString>>> &query);

private:
    template<class T> Answer<T> getInBackground(QString path, const char *call);
};

} // namespace qorv::report
