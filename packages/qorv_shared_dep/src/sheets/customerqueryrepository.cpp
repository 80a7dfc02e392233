/*
 * Sends the customer query and reads the reply into a typed page. Both a missing reply and an
 * unreadable one come back as nullopt; only the unreadable one is logged here.
 */
#include "customerqueryrepository.h"

#include "repository/envelopereader.h"

namespace qorv::warehouse {

QCoro::Task<std::optional<BaseResponseBoList<CustomerResponse>>> CustomerQueryRepository::getCustomers(
    CustomerParam param)
{
    RequestOptions options;
    options.jsonMap = RequestData(param.toJson());
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/customer/get-all-with-paging"), RequestMethod::GET, std::move(options));
    if (!answer)
        co_return std::nullopt;
    QString error;
    auto page = BaseResponseBoList<CustomerResponse>::fromJson(*answer, {}, &error);
    if (!page)
        qCWarning(lcRepository) << "customer/get-all-with-paging answered something unreadable:" << error;
    co_return page;
}

} // namespace qorv::warehouse
