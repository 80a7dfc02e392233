#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The selling package's named pages, under the order package's place in the route table. The
/// bills list, the bill detail and the topping picker keep their pending pages until they are
/// built.
struct RoutePageBill
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("order");

    /// Argument: an ArgumentModel (a table, a bill to edit) or nothing (a new sale).
    static inline const QString createOrderRoute = QStringLiteral("/createorder");
    static inline const QString orderViewRoute = QStringLiteral("/orderView");
    /// Argument: an ArgumentToOrderDetail.
    static inline const QString orderDetailRoute = QStringLiteral("/orderDetail");
    /// Argument: a ToppingArgument.
    static inline const QString pickToppingRoute = QStringLiteral("/pickTopping");

    static QList<RouteDef> route();
};

/// Registers the selling package: its routes (and, through them, its page controllers).
void registerBill(AppRegistration &app);

} // namespace qorv
