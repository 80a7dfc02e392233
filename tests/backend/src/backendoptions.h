#pragma once

#include <QMap>
#include <QString>

namespace qorv::backend {

/// How authenticate refuses an unknown user or a wrong password.
enum class LoginRefusal {
    /// HTTP 500 with {"message": "USER_NOT_FOUND" | "BAD_CREDENTIALS", ...}, as the back-end's
    /// security layer answers (the default).
    ServerError,
    /// HTTP 200 with a status-false envelope whose first message code is "USER_NOT_FOUND" or
    /// "PASSWORD_INVALID", as the back-end's login service answers.
    Envelope,
};

/// Switches of the built-in endpoints that tests may turn.
struct BackendOptions
{
    LoginRefusal loginRefusal = LoginRefusal::ServerError;
    /// Offline numbers the offline-bill synchronisation refuses, with the message it gives.
    QMap<QString, QString> refusedOfflineBills;
};

} // namespace qorv::backend
