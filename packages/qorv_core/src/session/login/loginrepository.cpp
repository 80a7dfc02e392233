#include "loginrepository.h"

#include "repository/envelopereader.h"

namespace qorv {

namespace {
/// The body with a chosen store: the same keys, "companyId" as text.
struct LoginModelChosenCompany
{
    QString username;
    QString password;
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
    if (!companyId)
        return rec::toJsonText(model);
    return rec::toJsonText(LoginModelChosenCompany{model.username, model.password, QString::number(*companyId)});
}

QCoro::Task<std::optional<BaseResponsePos<LoginResponse>>> LoginRepository::getAuthenticate(LoginModel model,
                                                                                           std::optional<qint64> companyId)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(authenticateBody(model, companyId));
    const auto answer = co_await baseSendRequest(QStringLiteral("/api/client/common/authenticate"), RequestMethod::POST,
                                                 std::move(options));
    co_return EnvelopeReader::pos<LoginResponse>(answer, "authenticate");
}

} // namespace qorv
