#pragma once

#include "controller/basegetxcontroller.h"
#include "loginmodel.h"
#include "loginresponse.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// What an authenticate call came back with: no JSON answer (the request framework reported the
/// failure), an answer that is not a readable envelope, or the envelope.
struct AuthenticateAnswer
{
    enum class Kind { NoAnswer, Unreadable, Envelope };
    Kind kind = Kind::NoAnswer;
    std::optional<BaseResponsePos<LoginResponse>> envelope;
    /// Why the answer could not be read; for the log, never for the user.
    QString error;
};

/// The authenticate call of the back-end.
class LoginRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// Sends the authenticate request (as getAuthenticate) and says which of the three outcomes came.
    QCoro::Task<AuthenticateAnswer> authenticate(LoginModel model, std::optional<qint64> companyId = std::nullopt);

    /// POST "/api/client/common/authenticate" with `model`; a given `companyId` replaces the
    /// model's as its decimal text (7 is sent as "7").
    QCoro::Task<std::optional<BaseResponsePos<LoginResponse>>> getAuthenticate(
        LoginModel model, std::optional<qint64> companyId = std::nullopt);

    /// The JSON text of the body getAuthenticate sends.
    [[nodiscard]] static QByteArray authenticateBody(const LoginModel &model, std::optional<qint64> companyId);
};

} // namespace qorv
