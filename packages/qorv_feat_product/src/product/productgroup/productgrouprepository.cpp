/*
 * Sends the product-group requests and turns each answer into a typed envelope. Reads go straight
 * to baseSendRequest and use the page or single-item reader. The three changes first fetch the
 * store id, put it into their own copy of the request and then share write(). An empty result
 * means there is no envelope to use, either because none could be read or because the request was
 * held back here.
 */
#include "productgrouprepository.h"

#include "productlog.h"
#include "repository/productrepository.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

namespace qorv::product {

ProductGroupRepository::ProductGroupRepository(
    BaseGetxController *owner, std::function<std::optional<qint64>()> storeId)
    : BaseRepository(owner)
    , m_storeId(std::move(storeId))
{
}

// Hands on a function rather than an id, so a repository that lives through a change of store
// doesn't keep the old one.
ProductGroupRepository::ProductGroupRepository(BaseGetxController *owner, const AppInfor &session)
    : ProductGroupRepository(owner, sessionStoreId(session))
{
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> ProductGroupRepository::getListProductGroupModel(
    BaseRequestList request)
{
    RequestOptions options;
    // The paging request travels as JSON text in the options, although the method is GET.
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<ProductGroups>(answer, "product-group/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroupResponse>>> ProductGroupRepository::getListProductGroup(
    BaseRequestList request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<ProductGroupResponse>(answer, "product-group/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroupResponse>>> ProductGroupRepository::getListAllProductGroup()
{
    const auto answer = co_await baseSendRequest(kAll, RequestMethod::GET);
    co_return EnvelopeReader::page<ProductGroupResponse>(answer, "product-group/get-all-for-offline");
}

QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> ProductGroupRepository::getProductGroupById(qint64 id)
{
    // kById already ends in a slash, so id 42 gives a path ending in "by-id/42".
    const auto answer = co_await baseSendRequest(kById + QString::number(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<ProductGroupResponse>(answer, "product-group/by-id");
}

// The path and body are taken by value to live in the coroutine's frame. `call` is a bare pointer
// read after the wait, so pass a string literal, as the callers here do.
QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> ProductGroupRepository::write(
    QString path, RequestMethod method, QByteArray body, const char *call)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(body);
    const auto answer = co_await baseSendRequest(path, method, std::move(options));
    co_return EnvelopeReader::pos<ProductGroupResponse>(answer, call);
}

QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> ProductGroupRepository::createProductGroup(
    ProductGroupRequest request)
{
    // Asked for at each call, not remembered from an earlier one.
    const std::optional<qint64> store = storeId();
    if (!store) {
        qCWarning(lcProduct) << "product-group/create was not sent: the session has no store";
        co_return std::nullopt;
    }
    // Replaces whatever store the caller had put in the request.
    request.comId = *store;
    co_return co_await write(kCreate, RequestMethod::POST, request.toJsonCreate(), "product-group/create");
}

QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> ProductGroupRepository::editProductGroup(
    ProductGroupRequest request)
{
    const std::optional<qint64> store = storeId();
    // An update needs both a store and a group id. When both are missing, the log names the store.
    if (!store || !request.id) {
        qCWarning(lcProduct) << "product-group/update was not sent:"
                             << (store ? "no group" : "the session has no store");
        co_return std::nullopt;
    }
    request.comId = *store;
    co_return co_await write(kUpdate, RequestMethod::PUT, request.toJsonUpdate(), "product-group/update");
}

QCoro::Task<std::optional<BaseResponsePos<ProductGroupResponse>>> ProductGroupRepository::deleteProductGroup(
    DeleteProductGroupRequest request)
{
    const std::optional<qint64> store = storeId();
    // The same two conditions as for an update; a form without a loaded group yields a request
    // without an id, which stops here.
    if (!store || !request.id) {
        qCWarning(lcProduct) << "product-group/delete was not sent:"
                             << (store ? "no group" : "the session has no store");
        co_return std::nullopt;
    }
    request.comId = *store;
    co_return co_await write(kDelete, RequestMethod::POST, rec::toJsonText(request), "product-group/delete");
}

} // namespace qorv::product
