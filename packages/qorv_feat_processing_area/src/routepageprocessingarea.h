#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The processing-area package's route list, under its place in the application's route table;
/// until its pages are there the table's pending routes keep their names.
struct RoutePageProcessingArea
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("processing_area");

    static QList<RouteDef> route();
};

/// Registers the processing-area package: its routes (and, through them, its page controllers).
void registerProcessingArea(AppRegistration &app);

} // namespace qorv
