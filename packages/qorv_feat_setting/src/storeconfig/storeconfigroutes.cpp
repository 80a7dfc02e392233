#include "routepagesetting.h"

#include "platform/router/pendingscreen.h"

namespace qorv {

QList<RouteDef> storeConfigRoutes()
{
    return {
        PendingScreen::route(QStringLiteral("/storeConfig"), QStringLiteral("config_config")),
    };
}

} // namespace qorv
