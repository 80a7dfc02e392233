#pragma once

#include "platform/router/router.h"

namespace qorv {

/// The printing package's route list, under the print package's place in the route table: the
/// template editor, the print preview and the printer pages. Each page registers its controller
/// by the abstract type, for the page's life.
struct RoutePagePrint
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("print");

    static QList<RouteDef> route();
};

} // namespace qorv
