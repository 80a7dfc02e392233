#pragma once

#include "request/baserepository.h"
#include "response/baseresponsepos.h"
#include "session/login/loginmodel.h"
#include "session/login/loginresponse.h"

namespace qorv {

/// The settings screen's one call: authenticate again with the cached credentials and no store,
/// to list the stores for the change of store.
class SettingRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// POST "/api/client/common/authenticate" with {"username", "password", "companyId": null}.
    QCoro::Task<std::optional<BaseResponsePos<LoginResponse>>> getAuthenticate(LoginModel model);
};

} // namespace qorv
