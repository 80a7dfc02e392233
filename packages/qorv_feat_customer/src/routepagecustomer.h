#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The customer package's route list, under the customer place of the route table. Its pages
/// bring their routes; until then the table's pending routes keep their names.
struct RoutePageCustomer
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("customer");

    static QList<RouteDef> route();
};

/// Registers the customer package: its routes (and, through them, its page controllers) and the
/// offline customer copy.
void registerCustomer(AppRegistration &app);

} // namespace qorv
