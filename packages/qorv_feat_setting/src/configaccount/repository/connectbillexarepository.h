#pragma once

#include "controller/basegetxcontroller.h"
#include "models/loginbillexa.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// The e-invoice account link: the back-end verifies the account, then renews the session.
class ConnectBillexaRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// POST "/api/client/common/config/login/billexa" with {username, password, url, service}.
    QCoro::Task<std::optional<BaseResponsePos<>>> loginUser(LoginBillexa login);
    /// POST "/api/client/common/change-session" with the store's id as the whole body (a bare number).
    QCoro::Task<std::optional<BaseResponsePos<>>> changeSession(qint64 companyId);
};

} // namespace qorv
