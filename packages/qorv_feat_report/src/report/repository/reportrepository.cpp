/*
 * Sends the report requests and turns each JSON answer into a typed envelope. A public call builds
 * its address with withQuery(), and most then go through getInBackground(), which awaits the
 * answer and has readEnvelope() read it on a worker. The hot-selling call follows the same path
 * with a reader of its own, and the inventory call reads its page in place. Throughout, a missing
 * answer becomes a default envelope and an unreadable one becomes nullopt, so a caller has to
 * check the optional before it looks at the status.
 */
#include "reportrepository.h"

#include "reportlog.h"

#include "platform/http/httpquery.h"
#include "repository/envelopereader.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

namespace qorv::report {

namespace {

/// The envelope of T read from an answer; nothing when it cannot be read.
template<class T> std::optional<BaseResponsePos<T>> readEnvelope(const QJsonValue &answer, const char *call)
{
    // Being a plain function template, this can be handed to QtConcurrent::run by address, with no
    // capturing lambda.
    return EnvelopeReader::pos<T>(std::optional<QJsonValue>(answer), call);
}

/// The hot-selling answer: the list sits in data's "detail".
std::optional<BaseResponsePos<QList<ProductHotSalesStats>>> readHotSales(const QJsonValue &answer, const char *call)
{
    // Data is first taken as raw JSON, so that message, reason and status are read before the
    // shape of data matters.
    const auto raw = EnvelopeReader::pos<QJsonValue>(std::optional<QJsonValue>(answer), call);
    if (!raw)
        return std::nullopt;
    BaseResponsePos<QList<ProductHotSalesStats>> envelope;
    // Copied before data is looked at, so a refusal without data still carries its reason to the
    // caller.
    envelope.message = raw->message;
    envelope.reason = raw->reason;
    envelope.status = raw->status;
    // Data stays unset here, which differs from the empty list that a data object without "detail"
    // gives.
    if (!raw->data || raw->data->isNull())
        return envelope;
    if (!raw->data->isObject()) {
        qCWarning(lcReport) << call << "answered a data that is no object";
        return std::nullopt;
    }
    // value() gives Undefined for an absent key, which is why both Undefined and null are tested
    // next.
    const QJsonValue detail = raw->data->toObject().value(QLatin1String("detail"));
    if (detail.isUndefined() || detail.isNull()) {
        envelope.data = QList<ProductHotSalesStats>();
        return envelope;
    }
    QString error;
    auto list = rec::listFromJson<ProductHotSalesStats>(detail, &error);
    if (!list) {
        // An unreadable list drops the whole envelope, even when its status was read.
        qCWarning(lcReport) << call << "answered something unreadable:" << error;
        return std::nullopt;
    }
    envelope.data = std::move(*list);
    return envelope;
}

} // namespace

// Joins the pairs in list order: comId = 101 followed by a keyword without a value gives
// path?comId=101&keyword. The path must not hold a query yet, since the question mark is added
// here.
QString ReportRepository::withQuery(const QString &path, const QList<QPair<QString, std::optional<QString>>> &query)
{
    QByteArray text;
    for (const auto &[key, value] : query) {
        if (!text.isEmpty())
            text.append('&');
        text.append(HttpQuery::percentEncode(key));
        // An unset value leaves out the equals sign too; a set but empty one keeps it.
        if (value) {
            text.append('=');
            text.append(HttpQuery::percentEncode(*value));
        }
    }
    // Percent-encoded text is plain ASCII, so fromLatin1 loses nothing. With no pairs the path
    // comes back unchanged.
    return text.isEmpty() ? path : path + QLatin1Char('?') + QString::fromLatin1(text);
}

// The path is taken by value so that it lives in the coroutine frame across the suspensions. The
// call name is only a pointer and is also used on the worker, so pass a string literal, as the
// callers below do.
template<class T> ReportRepository::Answer<T> ReportRepository::getInBackground(QString path, const char *call)
{
    const auto answer = co_await baseSendRequest(std::move(path), RequestMethod::GET);
    if (!answer)
        co_return BaseResponsePos<T>{};
    // A worker reads its own copy. (No lambda with captures in the awaited expression: GCC 12
    // destroys such temporaries twice.)
    QFuture<std::optional<BaseResponsePos<T>>> parsing = QtConcurrent::run(&readEnvelope<T>, QJsonValue(*answer), call);
    // Awaiting the future suspends this coroutine instead of blocking the thread while the worker
    // reads.
    std::optional<BaseResponsePos<T>> parsed = co_await parsing;
    co_return parsed;
}

ReportRepository::Answer<ReportResponse> ReportRepository::getRevenue(ReportParamsRequest params)
{
    auto result
        = co_await getInBackground<ReportResponse>(withQuery(kRevenue, params.toQuery()), "revenue-common-stats");
    co_return result;
}

ReportRepository::Answer<BillReportResponse> ReportRepository::getReportBill(ReportParamsRequest params)
{
    auto result = co_await getInBackground<BillReportResponse>(withQuery(kBill, params.toQuery()), "bill-common-stats");
    co_return result;
}

ReportRepository::Answer<InvoiceReportResponse> ReportRepository::getReportInvoice(ReportParamsRequest params)
{
    auto result = co_await getInBackground<InvoiceReportResponse>(
        withQuery(kInvoice, params.toQuery()), "invoice-common-stats");
    co_return result;
}

ReportRepository::Answer<RevenueByProductResponse> ReportRepository::getReportRevenueCostPriceByProduct(
    ReportParamsRequest params)
{
    auto result = co_await getInBackground<RevenueByProductResponse>(
        withQuery(kRevenueByProduct, params.toQuery()), "revenue-cost-price-by-product");
    co_return result;
}

ReportRepository::Answer<StockResponse> ReportRepository::getStockReport(ReportParamsRequest params)
{
    auto result = co_await getInBackground<StockResponse>(
        withQuery(kStock, params.toQuery()), "general-input-output-inventory");
    co_return result;
}

ReportRepository::Answer<QList<ProductHotSalesStats>> ReportRepository::getProductHotSalesStats(
    ProductHotSalesStatsRequestParams params)
{
    // getInBackground() is tied to readEnvelope(), so this call repeats its steps with
    // readHotSales().
    const auto answer = co_await baseSendRequest(withQuery(kHotSales, params.toQuery()), RequestMethod::GET);
    if (!answer)
        co_return BaseResponsePos<QList<ProductHotSalesStats>>{};
    QFuture<std::optional<BaseResponsePos<QList<ProductHotSalesStats>>>> parsing
        = QtConcurrent::run(&readHotSales, QJsonValue(*answer), "product-hot-sales-stats");
    std::optional<BaseResponsePos<QList<ProductHotSalesStats>>> parsed = co_await parsing;
    co_return parsed;
}

ReportRepository::Answer<ReportProductProfitStats> ReportRepository::getProductProfitStats(ReportParamsRequest params)
{
    auto result = co_await getInBackground<ReportProductProfitStats>(
        withQuery(kProductProfit, params.toQuery()), "product-profit-stats");
    co_return result;
}

ReportRepository::Answer<ReportInventoryCommonStats> ReportRepository::getInventoryCommonStats(
    qint64 comId, QString fromDate, QString toDate, int page, int size)
{
    // The list order is the order in the address. The keyword has no value and so goes out as a
    // bare key.
    const QList<QPair<QString, std::optional<QString>>> query{{QStringLiteral("comId"), QString::number(comId)},
        {QStringLiteral("keyword"), std::nullopt}, {QStringLiteral("fromDate"), fromDate},
        {QStringLiteral("toDate"), toDate}, {QStringLiteral("page"), QString::number(page)},
        {QStringLiteral("size"), QString::number(size)}};
    const auto answer = co_await baseSendRequest(withQuery(kInventory, query), RequestMethod::GET);
    if (!answer)
        co_return BaseResponsePos<ReportInventoryCommonStats>{};
    // One page of at most 20 products: read here.
    co_return EnvelopeReader::pos<ReportInventoryCommonStats>(answer, "inventory-common-stats-v2");
}

} // namespace qorv::report
