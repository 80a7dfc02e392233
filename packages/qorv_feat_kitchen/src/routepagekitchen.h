#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The kitchen package's route list, under the kitchen place of the route table. The kitchen
/// screen comes with its pages; until then the table's pending route keeps its name.
struct RoutePageKitchen
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("kitchen");

    static QList<RouteDef> route();
};

/// Registers the kitchen package: its routes (and, through them, its page controller).
void registerKitchen(AppRegistration &app);

} // namespace qorv
