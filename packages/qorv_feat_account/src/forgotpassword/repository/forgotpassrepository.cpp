/*
 * Turns each request model into a body and posts it, all through one private helper that sends it
 * and reads the envelope. The public methods differ only in the path, the model's body and the
 * short call name given to the reader. Requests are taken by value, so each coroutine owns its
 * data while it is suspended.
 */
#include "forgotpassrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

// The path and body are owned by the coroutine, but `call` is a bare pointer that is read after
// the answer arrives. It must outlive the request, as the string literals passed below do.
QCoro::Task<ForgotPassRepository::Answer> ForgotPassRepository::post(QString path, RequestData body, const char *call)
{
    RequestOptions options;
    options.jsonMap = std::move(body);
    const auto answer = co_await baseSendRequest(std::move(path), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, call);
}

QCoro::Task<ForgotPassRepository::Answer> ForgotPassRepository::requestOtp(GetOtpRequest request)
{
    // toMap() selects the reset's body, so only the user name is sent even if other fields are
    // filled. The body is a named local that is moved in, which keeps it from being a temporary of
    // the co_await expression.
    RequestData body = RequestData::of(request.toMap());
    auto answer
        = co_await post(QStringLiteral("/api/client/common/forgot-password"), std::move(body), "forgot-password");
    co_return answer;
}

QCoro::Task<ForgotPassRepository::Answer> ForgotPassRepository::requestRegisterOtp(GetOtpRequest request)
{
    // toJson() selects the sign-up's body; a user name set in the request is not sent.
    RequestData body = RequestData::of(request.toJson());
    auto answer
        = co_await post(QStringLiteral("/api/client/common/register/otp/send"), std::move(body), "register/otp/send");
    co_return answer;
}

QCoro::Task<ForgotPassRepository::Answer> ForgotPassRepository::verifyOtp(VerifyOtpRequest request)
{
    RequestData body = RequestData::of(request);
    auto answer = co_await post(QStringLiteral("/api/p/client/page/otp/check-otp"), std::move(body), "check-otp");
    co_return answer;
}

QCoro::Task<ForgotPassRepository::Answer> ForgotPassRepository::verifyRegisterOtp(VerifyOtpRequest request)
{
    // The same model as the reset's check, so only the path tells the two apart.
    RequestData body = RequestData::of(request);
    auto answer
        = co_await post(QStringLiteral("/api/client/common/register/otp/check"), std::move(body), "register/otp/check");
    co_return answer;
}

QCoro::Task<ForgotPassRepository::Answer> ForgotPassRepository::createAccount(AccountRegisterModel model)
{
    RequestData body = RequestData::of(model);
    auto answer = co_await post(QStringLiteral("/api/client/common/register"), std::move(body), "register");
    co_return answer;
}

QCoro::Task<ForgotPassRepository::Answer> ForgotPassRepository::changePassword(SetNewPasswordRequest request)
{
    RequestData body = RequestData::of(request);
    auto answer = co_await post(
        QStringLiteral("/api/p/client/user/change-password-otp"), std::move(body), "change-password-otp");
    co_return answer;
}

} // namespace qorv
