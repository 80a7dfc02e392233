#pragma once

#include "platform/router/router.h"

namespace qorv {

/// The log viewer's pages: the list "/dio_log" (argument: none, or {"hint": text} from the
/// floating button) and the detail page of one exchange (argument: its id text).
class RoutePageDioLog
{
public:
    static inline const QString listRoute = QStringLiteral("/dio_log");
    static inline const QString detailRoute = QStringLiteral("/dio_log/detail");

    static QList<RouteDef> route();
};

} // namespace qorv
