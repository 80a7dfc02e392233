#include "routepagesetting.h"

#include "platform/router/pendingscreen.h"

namespace qorv {

QList<RouteDef> changePasswordRoutes()
{
    return {
        PendingScreen::route(QStringLiteral("/changePassword"), QStringLiteral("Đổi mật khẩu")),
    };
}

} // namespace qorv
