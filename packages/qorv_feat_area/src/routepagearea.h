#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The area package's route list, under the area place of the route table. Its screens come with
/// their pages; until then the table's pending routes keep their names.
struct RoutePageArea
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("area");

    static QList<RouteDef> route();
};

/// Registers the area package: its routes (and, through them, its page controllers).
void registerArea(AppRegistration &app);

} // namespace qorv
