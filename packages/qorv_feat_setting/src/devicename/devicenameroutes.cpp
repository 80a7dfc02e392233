#include "routepagesetting.h"

#include "platform/router/pendingscreen.h"

namespace qorv {

QList<RouteDef> deviceNameRoutes()
{
    return {
        PendingScreen::route(QStringLiteral("/deviceName"), QStringLiteral("Tên thiết bị")),
    };
}

} // namespace qorv
