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
    /// The package's entry: the voucher management page (the home tile "VOUCHER").
    static inline const QString managementRoute = QStringLiteral("/voucher_management");

    static QList<RouteDef> route();
};

/// Registers the voucher package: its routes (and, through them, its page controllers).
void registerVoucher(AppRegistration &app);

} // namespace qorv
