/*
 * Posts the body the login's own repository builds, with no store id, and reads the reply into a
 * LoginResponse; selectCompany takes an empty result for no answer.
 */
#include "settingrepository.h"

#include "repository/envelopereader.h"
#include "session/login/loginrepository.h"

namespace qorv {

QCoro::Task<std::optional<BaseResponsePos<LoginResponse>>> SettingRepository::getAuthenticate(LoginModel model)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(LoginRepository::authenticateBody(model, std::nullopt));
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/common/authenticate"), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<LoginResponse>(answer, "authenticate (settings)");
}

} // namespace qorv
