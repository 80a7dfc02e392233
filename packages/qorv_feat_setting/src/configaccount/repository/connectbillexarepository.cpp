/*
 * Sends the two calls of the account link as POST requests and reads each answer into an optional
 * envelope. Both coroutines take their argument by value, so it stays valid while the request is
 * awaited.
 */
#include "connectbillexarepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<>>> ConnectBillexaRepository::loginUser(LoginBillexa login)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(login);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/common/config/login/billexa"), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "config/login/billexa");
}

QCoro::Task<std::optional<BaseResponsePos<>>> ConnectBillexaRepository::changeSession(qint64 companyId)
{
    RequestOptions options;
    // The value itself is the body: company 42 is sent as 42, not inside an object.
    options.jsonMap = RequestData(QJsonValue(companyId));
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/common/change-session"), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "change-session");
}

} // namespace qorv
