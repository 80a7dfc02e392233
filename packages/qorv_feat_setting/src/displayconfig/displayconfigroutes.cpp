#include "routepagesetting.h"

#include "platform/router/pendingscreen.h"

namespace qorv {

QList<RouteDef> displayConfigRoutes()
{
    return {
        PendingScreen::route(QStringLiteral("/displayConfig"), QStringLiteral("Cấu hình hiển thị")),
        PendingScreen::route(QStringLiteral("/displayConfigDetail"), QStringLiteral("Chi tiết cấu hình hiển thị")),
    };
}

} // namespace qorv
