/*
 * Sends the two GET requests behind the product form's group and topping lists and parses their
 * answers into typed pages. Both methods turn the request into the query's map, wait for the base
 * repository to send it, and hand the raw answer to one shared reader. That reader folds a missing
 * answer and an unreadable one into the same empty optional.
 */
#include "productpickerrepository.h"

#include "controller/basegetxcontroller.h"
#include "repository/envelopereader.h"

namespace qorv::product {

namespace {
// Only an answer that arrived but does not parse is logged here; `call` serves just to name the
// request in that line.
template<class T>
std::optional<BaseResponseBoList<T>> readList(const std::optional<QJsonValue> &answer, const char *call)
{
    if (!answer)
        return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<T>::fromJson(*answer, {}, &error);
    if (!page)
        qCWarning(lcRepository) << call << "answered something unreadable:" << error;
    return page;
}
} // namespace

QCoro::Task<std::optional<BaseResponseBoList<ProductGroups>>> ProductPickerRepository::getListProductGroup(
    BaseRequestList request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kGroupPage, RequestMethod::GET, std::move(options));
    co_return readList<ProductGroups>(answer, "product-group/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<ToppingOfProductResponseList>>> ProductPickerRepository::getListTopping(
    ToppingOfProductRequestList request)
{
    request.keyword = request.keyword.trimmed();
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(kToppings, RequestMethod::GET, std::move(options));
    co_return readList<ToppingOfProductResponseList>(answer, "product/get-all-product-topping");
}

} // namespace qorv::product
