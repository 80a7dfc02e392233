/*
 * Posts the password change as JSON and reads the answer into an envelope; the request is taken by
 * value, so the coroutine owns it while suspended.
 */
#include "changepasswordrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<QJsonValue>>> ChangePasswordRepository::changePassword(
    ChangePasswordRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/user/change-password"), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "user/change-password");
}

} // namespace qorv
