#pragma once

#include "loginmodel.h"
#include "loginresponse.h"
#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// The authenticate call of the back-end.
class LoginRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// POST "/api/client/common/authenticate" with `model`; a given `companyId` replaces the
    /// model's as its decimal text (7 is sent as "7").
    QCoro::Task<std::optional<BaseResponsePos<LoginResponse>>> getAuthenticate(LoginModel model,
                                                                               std::optional<qint64> companyId = std::nullopt);

    /// The JSON text of the body getAuthenticate sends.
    [[nodiscard]] static QByteArray authenticateBody(const LoginModel &model, std::optional<qint64> companyId);
};

} // namespace qorv
