#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The account package's named pages: the login, the forgotten password with its one-time code
/// and new password, the sign-up and its success page, and the store choice that RouteLogin opens
/// (its name is RouteLogin::selectCompanyRoute, in the core, which opens it).
struct RoutePageAccount
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("account");

    static inline const QString loginRoute = QStringLiteral("/login");
    static inline const QString forgotPasswordRoute = QStringLiteral("/forgot_password");
    /// Argument: the one-time code's OtpArgument.
    static inline const QString otpRoute = QStringLiteral("/otp");
    /// Argument: SetPassArg (user name and code).
    static inline const QString changePasswordRoute = QStringLiteral("/change_password");
    static inline const QString registerRoute = QStringLiteral("/register");
    static inline const QString successRoute = QStringLiteral("/success");

    static QList<RouteDef> route();
};

/// Registers the account package: its routes (and, through them, its page controllers).
void registerAccount(AppRegistration &app);

} // namespace qorv
