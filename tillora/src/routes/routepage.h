#pragma once

#include "platform/router/router.h"

namespace qorv {

/// The application's route table: "/page_builder", "/splash_app", then the route lists of the
/// packages in their fixed order (report, account, customer, invoice, employee, product, area,
/// setting, rs_inoutward, company_manage, order, print, receipt_payment, core, tag, voucher,
/// kitchen, processing_area, shift). Built once.
class RoutePage
{
public:
    static const QList<RouteDef> &route();
    /// Adds the table to the router (once).
    static void install(Router &router);
};

} // namespace qorv
