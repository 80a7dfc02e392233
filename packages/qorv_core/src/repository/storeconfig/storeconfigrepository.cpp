/*
 * Fetches a store's configuration and owner information by company id, and writes the
 * configuration back. Both reads put the id into the path and differ in the record type that
 * EnvelopeReader fills from the answer.
 */
#include "storeconfigrepository.h"

#include "repository/envelopereader.h"
#include "request/apiurl.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<StoreConfigResponse>>> StoreConfigRepository::getConfigStore(qint64 companyId)
{
    const auto answer = co_await baseSendRequest(ApiUrl::urlGetCompanyInfo(companyId), RequestMethod::GET);
    co_return EnvelopeReader::pos<StoreConfigResponse>(answer, "get-company-configs");
}

QCoro::Task<std::optional<BaseResponsePos<OwnerInfoResponse>>> StoreConfigRepository::getOwnerInfo(qint64 companyId)
{
    const auto answer = co_await baseSendRequest(ApiUrl::urlGetOwnerInfo(companyId), RequestMethod::GET);
    co_return EnvelopeReader::pos<OwnerInfoResponse>(answer, "get-owner-info");
}

QCoro::Task<std::optional<BaseResponsePos<>>> StoreConfigRepository::updateConfigStore(StoreConfigResponse config)
{
    RequestOptions options;
    // A PUT takes the body branch of BaseRequest::sendRequest, so the configuration travels as
    // JSON and not as a query.
    options.jsonMap = RequestData::of(config);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/config/update-invoice-config"), RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "update-invoice-config");
}

} // namespace qorv
