#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The log viewer's pages: the list "/dio_log" (argument: none, or {"hint": text} from the
/// floating button) and the detail page of one exchange (argument: its id text).
class RoutePageDioLog
{
public:
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("dio_log");

    static inline const QString listRoute = QStringLiteral("/dio_log");
    static inline const QString detailRoute = QStringLiteral("/dio_log/detail");

    static QList<RouteDef> route();
};

/// Registers the log viewer: its routes, and its service, the interceptor that records every
/// request of the run (masked) into the log pool.
void registerDioLog(AppRegistration &app);

} // namespace qorv
