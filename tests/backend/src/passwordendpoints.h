#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The password change of the user of the token: POST "/api/client/user/change-password" with
/// {"oldPassword", "newPassword", "confirmPassword", "isLogoutAll"}. Its reasons are the
/// back-end's "changePassword_" codes for the outcomes the application maps; the stand-in keeps
/// the other sessions of the user (isLogoutAll is accepted, not acted on).
class PasswordEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply changePassword(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
