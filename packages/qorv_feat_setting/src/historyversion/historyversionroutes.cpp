#include "routepagesetting.h"

#include "platform/router/pendingscreen.h"

namespace qorv {

QList<RouteDef> historyVersionRoutes()
{
    return {
        PendingScreen::route(QStringLiteral("/historyVersion"), QStringLiteral("Lịch sử phiên bản")),
    };
}

} // namespace qorv
