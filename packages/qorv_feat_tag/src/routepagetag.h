#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The member-card package's route list, under the tag place of the route table. Its pages bring
/// their routes; until then the table's pending routes keep their names.
struct RoutePageTag
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("tag");

    static QList<RouteDef> route();
};

/// Registers the member-card package: its routes (and, through them, its page controllers).
void registerTag(AppRegistration &app);

} // namespace qorv
