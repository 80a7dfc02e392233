/*
 * Turns each call of the selling screen into one HTTP request and its answer into a typed
 * envelope. The methods share one path: the request record becomes the JSON map of RequestOptions,
 * baseSendRequest is awaited, and the answer goes to readPage for lists or to EnvelopeReader::pos
 * for a single value. The text handed to these readers names the call. No state is kept between
 * calls, so they need no particular order.
 */
#include "createorderrepository.h"
#include "pagereader.h"

#include "repository/envelopereader.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace qorv {

namespace {

// A query of the record's fields; a field without a value is left out (all groups: no group id).
template<class T> QJsonObject queryOf(const T &record)
{
    // Only null fields are dropped: {page: 0, groupId: null} becomes {page: 0}, and the zero
    // stays. erase returns the iterator to the next field, so the loop steps forward itself only
    // when nothing was removed; doing both would skip a field.
    QJsonObject query = rec::toJsonObject(record);
    for (auto it = query.begin(); it != query.end();) {
        if (it.value().isNull())
            it = query.erase(it);
        else
            ++it;
    }
    return query;
}

} // namespace

QCoro::Task<std::optional<BaseResponseBoList<std::shared_ptr<OrderProductMB>>>> CreateOrderRepository::getProducts(
    ProductRequestList request)
{
    // Changes the coroutine's own copy, as the request came by value: "  tea " is searched as
    // "tea".
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = queryOf(request); // a GET: the fields go in the query
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product/get-with-paging"), RequestMethod::GET, std::move(options));
    co_return readPage<std::shared_ptr<OrderProductMB>>(answer, "product/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> CreateOrderRepository::getProductGroups(
    BaseRequestList request)
{
    RequestOptions options;
    // The request writes its own JSON here, so the finished object goes through RequestData::text,
    // not RequestData::of. Nulls are not filtered as in getProducts.
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-group/get-with-paging"), RequestMethod::GET, std::move(options));
    co_return readPage<ProductGroups>(answer, "product-group/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> CreateOrderRepository::getListAllProductGroup()
{
    // Sent without options: there is no page, size or keyword to narrow the list.
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-group/get-all-for-offline"), RequestMethod::GET);
    co_return readPage<ProductGroups>(answer, "product-group/get-all-for-offline");
}

QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> CreateOrderRepository::getCustomers(
    CustomerRequest request)
{
    // Trimmed before RequestData::of copies the fields into the map; a later trim would not reach
    // the request.
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/customer/get-all-with-paging"), RequestMethod::GET, std::move(options));
    co_return readPage<CustomerResponse>(answer, "customer/get-all-with-paging");
}

// Static and free of side effects, so the path can be had without sending anything.
QString CreateOrderRepository::urlGetCustomer(qint64 id)
{
    return QStringLiteral("/api/client/page/customer/by-id/") + QString::number(id);
}

QCoro::Task<std::optional<BaseResponsePos<CustomerResponse>>> CreateOrderRepository::getInfoCustomer(qint64 id)
{
    const auto answer = co_await baseSendRequest(urlGetCustomer(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<CustomerResponse>(answer, "customer/by-id");
}

QCoro::Task<std::optional<BaseResponseBoList<std::shared_ptr<OrderProductMB>>>> CreateOrderRepository::getProductByIds(
    ProductVoucherRequest request)
{
    RequestOptions options;
    // Same request type as getProductGroupByIds, but the ids are looked up as product units here
    // and the answer is read as product lines.
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-unit/get-by-ids"), RequestMethod::POST, std::move(options));
    co_return readPage<std::shared_ptr<OrderProductMB>>(answer, "product-unit/get-by-ids");
}

QCoro::Task<std::optional<BaseResponseBoList<VoucherProdGroup>>> CreateOrderRepository::getProductGroupByIds(
    ProductVoucherRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-group/get-by-ids"), RequestMethod::POST, std::move(options));
    co_return readPage<VoucherProdGroup>(answer, "product-group/get-by-ids");
}

// The barcode is encoded from its UTF-8 bytes, so the result is plain ASCII and fromLatin1 loses
// nothing: "a/b" becomes "a%2Fb" and "é" becomes "%C3%A9".
QString CreateOrderRepository::urlFindByBarcode(const QString &barcode)
{
    // Only the unreserved characters stay as they are, so a typed "/", "?" or "#" cannot reach
    // another path or start a query, and ".." is no path step.
    return QStringLiteral("/api/client/page/product/bill/find-by-barcode/")
        + QString::fromLatin1(barcode.toUtf8().toPercentEncoding());
}

// The answer is one envelope around a single product, not a page, hence EnvelopeReader::pos where
// getProducts uses readPage.
QCoro::Task<std::optional<BaseResponsePos<std::shared_ptr<OrderProductMB>>>> CreateOrderRepository::getProductByBarcode(
    QString barcode)
{
    const auto answer = co_await baseSendRequest(urlFindByBarcode(barcode), RequestMethod::GET);
    co_return EnvelopeReader::pos<std::shared_ptr<OrderProductMB>>(answer, "product/bill/find-by-barcode");
}

QCoro::Task<std::optional<BaseResponsePos<OrderModelBE>>> CreateOrderRepository::createUpdateOrder(
    OrderModelBE bill, bool isUpdate)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(bill);
    // Create and update differ only in the path and in the name given to the reader. Both are
    // chosen by isUpdate and not by the bill's content, so the caller must pass the flag that fits
    // the bill.
    const QString path
        = isUpdate ? QStringLiteral("/api/client/page/bill/update") : QStringLiteral("/api/client/page/bill/create");
    const auto answer = co_await baseSendRequest(path, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<OrderModelBE>(answer, isUpdate ? "bill/update" : "bill/create");
}

QCoro::Task<std::optional<BaseResponseBoList<VoucherErrorModel>>> CreateOrderRepository::checkVaid(
    VaildOrderModel model)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(model);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/voucher/check-valid"), RequestMethod::POST, std::move(options));
    // The entries are errors, so a readable answer with an empty list means that no voucher was
    // objected to; a missing envelope means that no result is known.
    co_return readPage<VoucherErrorModel>(answer, "voucher/check-valid");
}

QCoro::Task<std::optional<BaseResponsePos<>>> CreateOrderRepository::updateReservation(ReservationRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/reservation/update"), RequestMethod::PUT, std::move(options));
    // The payload is kept as a raw QJsonValue, since no model is read from this answer.
    co_return EnvelopeReader::pos<QJsonValue>(answer, "reservation/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> CreateOrderRepository::returnOrder(
    OrderModelBE bill, QList<ReturnLine> extraLines)
{
    RequestOptions options;
    // toReturnJson joins the bill and the extra lines into one body. It is a finished JSON object,
    // so it goes through RequestData::text, unlike the bill in createUpdateOrder, which
    // RequestData::of converts from the record.
    options.jsonMap = RequestData::text(toReturnJson(bill, extraLines));
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/bill/complete/return-by-id"), RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "bill/complete/return-by-id");
}

} // namespace qorv
