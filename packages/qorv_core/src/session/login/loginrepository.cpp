/*
 * Builds and sends the authenticate request and sorts what comes back into three outcomes.
 * authenticateBody chooses between two body shapes, authenticate posts the text and parses the
 * envelope, and getAuthenticate reduces the result to the envelope for callers that need no reason
 * for a failure.
 */
#include "loginrepository.h"

#include "platform/record/recordio.h"
#include "repository/envelopereader.h"

namespace qorv {

namespace {
/// The body with a chosen store: the same keys, "companyId" as text.
struct LoginModelChosenCompany
{
    QString username;
    QString password;
    // Text here, while LoginModel holds a number; this type exists for that difference.
    QString companyId;

    static constexpr auto fields()
    {
        using L = LoginModelChosenCompany;
        return std::tuple{rec::field("username", &L::username), rec::field("password", &L::password),
            rec::field("companyId", &L::companyId)};
    }
};
} // namespace

QByteArray LoginRepository::authenticateBody(const LoginModel &model, std::optional<qint64> companyId)
{
    // A model holding store 3 sends the number 3 when no `companyId` is given; with a `companyId`
    // of 7 the body carries "7" and the model's 3 is dropped.
    if (!companyId)
        return rec::toJsonText(model);
    return rec::toJsonText(LoginModelChosenCompany{model.username, model.password, QString::number(*companyId)});
}

QCoro::Task<AuthenticateAnswer> LoginRepository::authenticate(LoginModel model, std::optional<qint64> companyId)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(authenticateBody(model, companyId));
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/common/authenticate"), RequestMethod::POST, std::move(options));
    // Starts as NoAnswer, so the early return below needs no further setting.
    AuthenticateAnswer result;
    if (!answer)
        co_return result;
    // An unreadable answer leaves the envelope empty and its reason in `error`; `kind` is derived
    // from the envelope so that the two agree.
    result.envelope = BaseResponsePos<LoginResponse>::fromJson(*answer, {}, &result.error);
    result.kind = result.envelope ? AuthenticateAnswer::Kind::Envelope : AuthenticateAnswer::Kind::Unreadable;
    if (!result.envelope)
        qCWarning(lcRepository) << "authenticate answered something unreadable:" << result.error;
    co_return result;
}

QCoro::Task<std::optional<BaseResponsePos<LoginResponse>>> LoginRepository::getAuthenticate(
    LoginModel model, std::optional<qint64> companyId)
{
    // Drops `kind` and `error`, so no answer and an unreadable one both reach the caller as an
    // empty optional.
    AuthenticateAnswer answer = co_await authenticate(std::move(model), companyId);
    co_return std::move(answer.envelope);
}

} // namespace qorv
