#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The report package's route list, under the report place of the route table. Its pages bring
/// their routes; until then the table's pending routes keep their names.
struct ReportPageRoute
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("report");
    /// The report page, which the home screen's report tile opens.
    static inline const QString reportRoute = QStringLiteral("/report");

    static QList<RouteDef> routes();
};

/// Registers the report package: its routes (and, through them, its page controllers).
void registerReport(AppRegistration &app);

} // namespace qorv
