#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The application's route table, assembled from what the packages registered
/// (AppPackages::registration()): each package's routes in its place, in the fixed order app
/// ("/page_builder", "/splash_app"), report, account, customer, invoice, employee, product, area,
/// setting, rs_inoutward, company_manage, order, print, receipt_payment, dio_log, tag, voucher,
/// kitchen, processing_area, shift. The screens no package has built yet keep pending routes in
/// their place, so every name opens from the start. Built once.
class RoutePage
{
public:
    static const QList<RouteDef> &route();
    /// The table of `packages`: in each package's place its registered routes, then the pending
    /// routes of that place that no package gave; a package without a place comes last.
    [[nodiscard]] static QList<RouteDef> assemble(const AppRegistration &packages);
    /// Adds the table to the router (once).
    static void install(Router &router);
};

} // namespace qorv
