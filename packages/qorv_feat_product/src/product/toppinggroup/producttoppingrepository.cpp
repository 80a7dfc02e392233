/*
 * Sends the topping-group requests and reads each answer into a typed envelope. The paged list,
 * the create and the update first ask the store callback, stop with a log line when it gives none,
 * and otherwise overwrite the comId the caller filled in. The read by id, the delete and the
 * product toppings go out without asking for a store.
 */
#include "producttoppingrepository.h"

#include "productlog.h"
#include "repository/productrepository.h"

#include "controller/basegetxcontroller.h"
#include "platform/record/recordio.h"
#include "repository/envelopereader.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

namespace qorv::product {

ProductToppingRepository::ProductToppingRepository(
    BaseGetxController *owner, std::function<std::optional<qint64>()> storeId)
    : BaseRepository(owner)
    , m_storeId(std::move(storeId))
{
}

// Delegates, so both ways of construction end in the same callback and the requests below never
// look at the session themselves.
ProductToppingRepository::ProductToppingRepository(BaseGetxController *owner, const AppInfor &session)
    : ProductToppingRepository(owner, sessionStoreId(session))
{
}

QCoro::Task<std::optional<BaseResponseBoList<ToppingGroupGetAllResponse>>>
ProductToppingRepository::getListToppingWithPaging(ToppingGroupGetAllRequest request)
{
    // Read once, before the first suspension: the store that was checked is the one sent, even if
    // the session changes while the answer is awaited.
    const std::optional<qint64> store = storeId();
    if (!store) {
        qCWarning(lcProduct) << "topping-group/get-with-paging was not sent: the session has no store";
        co_return std::nullopt;
    }
    request.comId = *store;
    // " tra " is sent as "tra", and a keyword of blanks only becomes empty.
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<ToppingGroupGetAllResponse>(answer, "topping-group/get-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<ToppingGroupModelResponse>>> ProductToppingRepository::getToppingGroupById(
    qint64 id)
{
    const auto answer = co_await baseSendRequest(kById + QString::number(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<ToppingGroupModelResponse>(answer, "topping-group/by-id");
}

QCoro::Task<std::optional<BaseResponseBoList<ToppingOfProductResponseList>>> ProductToppingRepository::getListTopping(
    ToppingOfProductRequestList request)
{
    // No store is filled in here; apart from the trimmed keyword the request goes out as the
    // caller made it.
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kToppings, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<ToppingOfProductResponseList>(answer, "product/get-all-product-topping");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProductToppingRepository::createToppingGroup(
    ToppingGroupModelRequest request)
{
    const std::optional<qint64> store = storeId();
    if (!store) {
        qCWarning(lcProduct) << "topping-group/create was not sent: the session has no store";
        co_return std::nullopt;
    }
    request.comId = *store;
    RequestOptions options;
    // The create text leaves the id out, so a request that still carries one is sent without it.
    options.jsonMap = RequestData::text(request.toJsonCreate());
    const auto answer = co_await baseSendRequest(kCreate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "topping-group/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProductToppingRepository::editToppingGroup(
    ToppingGroupModelRequest request)
{
    const std::optional<qint64> store = storeId();
    // Only the presence of the id is tested, so an id of 0 passes. When both store and id are
    // lacking, the log names the store.
    if (!store || !request.id) {
        qCWarning(lcProduct) << "topping-group/update was not sent:"
                             << (store ? "no group" : "the session has no store");
        co_return std::nullopt;
    }
    request.comId = *store;
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJsonEdit());
    const auto answer = co_await baseSendRequest(kUpdate, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "topping-group/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ProductToppingRepository::deleteToppingGroup(qint64 id)
{
    // The delete is a PUT whose path alone names the group: id 7 gives
    // "/api/client/page/topping-group/delete/7".
    const auto answer = co_await baseSendRequest(urlDeleteToppingGroup(id), RequestMethod::PUT);
    co_return EnvelopeReader::pos<QJsonValue>(answer, "topping-group/delete");
}

} // namespace qorv::product
