#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The one-time-code endpoints of sign-up and password reset, none behind the token:
/// "/api/client/common/register/otp/send", ".../register/otp/check", ".../register",
/// "/api/client/common/forgot-password", "/api/p/client/page/otp/check-otp" and
/// "/api/p/client/user/change-password-otp". Also lets authenticate name an account by its
/// telephone or e-mail, as the login after a reset does. Register after AccountEndpoints.
class OtpEndpoints
{
public:
    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply sendRegisterOtp(DemoStore &store, const Call &call);
    static Reply checkOtp(DemoStore &store, const Call &call, bool registering);
    static Reply createAccount(DemoStore &store, const Call &call);
    static Reply forgotPassword(DemoStore &store, const Call &call);
    static Reply changePassword(DemoStore &store, const Call &call);
    static void acceptContactsAtLogin(RouteTable &routes, DemoStore &store);
};

} // namespace qorv::backend
