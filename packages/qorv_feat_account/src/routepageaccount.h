#pragma once

#include "platform/router/router.h"

namespace qorv {

/// The account package's named pages: "/login", "/forgot_password", "/otp", "/change_password",
/// "/register", "/success", and the store choice that RouteLogin opens.
struct RoutePageAccount
{
    static QList<RouteDef> route();
};

} // namespace qorv
