#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The shift package's route list, under the shift place of the route table.
struct RoutePageShift
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("shift");

    static QList<RouteDef> route();
};

/// Registers the shift package: its routes (and, through them, its page controllers).
void registerShift(AppRegistration &app);

} // namespace qorv
