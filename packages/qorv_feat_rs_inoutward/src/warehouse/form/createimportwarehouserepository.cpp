/*
 * Sends the document form's requests over HTTP and hands back typed answers. A method with a
 * request object turns it into the options' JSON map, awaits baseSendRequest with its verb, and
 * lets EnvelopeReader read the answer as one object or as a page of records. The methods keep no
 * state between calls, and each result is an optional that callers must test before use.
 */
#include "form/createimportwarehouserepository.h"

#include "repository/envelopereader.h"

namespace qorv::warehouse {

// The request is taken by value so that the coroutine frame owns it across the co_await, even if
// the caller's object is gone by then. The other methods with a request do the same.
QCoro::Task<std::optional<BaseResponsePos<>>> CreateImportWarehouseRepository::createInOutWard(InOutWardRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/page/rs-inoutward/create"), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "rs-inoutward/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> CreateImportWarehouseRepository::updateInOutWard(InOutWardRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/page/rs-inoutward/update"), RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "rs-inoutward/update");
}

QCoro::Task<std::optional<BaseResponsePos<WarehouseDetailModel>>> CreateImportWarehouseRepository::getDocument(
    qint64 id)
{
    // The id travels in the path in decimal, so id 42 asks for ".../by-id/42" and no options are
    // needed.
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/page/rs-inoutward/by-id/") + QString::number(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<WarehouseDetailModel>(answer, "rs-inoutward/by-id");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> CreateImportWarehouseRepository::getProductGroups(
    ProductRequestList request)
{
    RequestOptions options;
    // A GET also carries its query in jsonMap, here built from the request's own toJson().
    options.jsonMap = RequestData(request.toJson());
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product-group/get-all-for-offline"), RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<ProductGroups>(answer, "product-group/get-all-for-offline");
}

QCoro::Task<std::optional<BaseResponseBoList<OrderProductMB>>> CreateImportWarehouseRepository::getProducts(
    ProductRequestList request)
{
    RequestOptions options;
    options.jsonMap = RequestData(request.toJson());
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product/get-with-paging"), RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<OrderProductMB>(answer, "product/get-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<>>> CreateImportWarehouseRepository::enableInventoryTracking(
    EnableInventoryTrackingRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/product/enable-inventory-tracking"), RequestMethod::PUT, std::move(options));
    // The plain QJsonValue payload leaves the result untyped; status and reason are what the line
    // editor reads from it.
    co_return EnvelopeReader::pos<QJsonValue>(answer, "product/enable-inventory-tracking");
}

} // namespace qorv::warehouse
