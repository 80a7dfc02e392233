#include "routepageaccount.h"

#include "platform/router/pendingscreen.h"

namespace qorv {

QList<RouteDef> RoutePageAccount::route()
{
    return {
        PendingScreen::route(QStringLiteral("/login"), QStringLiteral("login_loginBtn")),
        PendingScreen::route(QStringLiteral("/forgot_password"), QStringLiteral("Quên mật khẩu")),
        PendingScreen::route(QStringLiteral("/otp"), QStringLiteral("Xác thực mã OTP")),
        PendingScreen::route(QStringLiteral("/change_password"), QStringLiteral("Đổi mật khẩu")),
        PendingScreen::route(QStringLiteral("/register"), QStringLiteral("Đăng ký")),
        PendingScreen::route(QStringLiteral("/success"), QStringLiteral("Đăng ký thành công")),
    };
}

} // namespace qorv
