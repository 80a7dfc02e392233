#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The selling package's route list, under the order package's place in the route table (its
/// route names are RoutePageOrder's): the create-order screen, the phone's topping picker, the
/// bills list and the bill detail.
struct RoutePageBill
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("order");

    static QList<RouteDef> route();
};

/// Registers the selling package: its routes (and, through them, its page controllers).
void registerBill(AppRegistration &app);

} // namespace qorv
