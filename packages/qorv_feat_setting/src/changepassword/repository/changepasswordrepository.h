#pragma once

#include "model/changepasswordrequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// The password change of the logged-in user.
class ChangePasswordRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// POST "/api/client/user/change-password". Only the envelope's status and reason are used,
    /// so its data is kept as the JSON value it is (a login answer, or nothing).
    QCoro::Task<std::optional<BaseResponsePos<QJsonValue>>> changePassword(ChangePasswordRequest request);
};

} // namespace qorv
