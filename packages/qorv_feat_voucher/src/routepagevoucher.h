#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The voucher package's route list, under the voucher place of the route table. Its pages bring
/// their routes; until then the table's pending routes keep their names.
struct RoutePageVoucher
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("voucher");

    static QList<RouteDef> route();
};

/// Registers the voucher package: its routes (and, through them, its page controllers).
void registerVoucher(AppRegistration &app);

} // namespace qorv
