#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The product package's route list, under the product place of the route table. Its screens
/// come with their pages; until then the table's pending routes keep their names.
struct RoutePageProduct
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("product");

    static QList<RouteDef> route();
};

/// Registers the product package: its routes (and, through them, its page controllers).
void registerProduct(AppRegistration &app);

} // namespace qorv
