#include "routepagesetting.h"

#include "platform/router/pendingscreen.h"

namespace qorv {

QList<RouteDef> configAccountRoutes()
{
    return {
        PendingScreen::route(QStringLiteral("/configAccount"), QStringLiteral("Tài khoản hóa đơn điện tử")),
    };
}

} // namespace qorv
