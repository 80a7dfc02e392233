/*
 * Sends the two product-group requests as GETs and turns each answer into a typed page through one
 * shared reader, so both calls treat a missing or unreadable answer the same way: the caller gets
 * nothing.
 */
#include "productlistrepository.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"

namespace qorv::product {

namespace {
std::optional<BaseResponseBoList<ProductGroupFilter>> readGroups(
    const std::optional<QJsonValue> &answer, const char *call)
{
    if (!answer)
        return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<ProductGroupFilter>::fromJson(*answer, {}, &error);
    // Unreadable JSON is logged with the name of the call, since the caller sees the same empty
    // optional as when no answer came.
    if (!page)
        qCWarning(lcRepository) << call << "answered something unreadable:" << error;
    return page;
}
} // namespace

QCoro::Task<std::optional<BaseResponseBoList<ProductGroupFilter>>> ProductListRepository::getListAllProductGroup()
{
    const auto answer = co_await baseSendRequest(kAllGroups, RequestMethod::GET);
    co_return readGroups(answer, "product-group/get-all-for-offline");
}

QCoro::Task<std::optional<BaseResponseBoList<ProductGroupFilter>>> ProductListRepository::getListProductGroup(
    BaseRequestList request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kGroupPage, RequestMethod::GET, std::move(options));
    co_return readGroups(answer, "product-group/get-with-paging");
}

} // namespace qorv::product
