#include "routepagecompanymanage.h"

#include "detail/detailscompanyctrlimp.h"
#include "list/companyctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageCompanyManage::route()
{
    // The route table is where each page's services are resolved (the process's, handed to the
    // controller).
    return {
        // The settings screen's company line opens it.
        {companyManageRoute, companyManagePage,
            [](const QVariant &) -> QObject * { return company::CompanyCtrlImp::obtain(Services::process()); }},
        // A phone's store form: the store to edit, or none to add one.
        {detailCompanyRoute, detailCompanyPage,
            [](const QVariant &args) -> QObject * {
                return company::DetailsCompanyCtrlImp::obtain(args, Services::process());
            }},
    };
}

void registerCompanyManage(AppRegistration &app)
{
    app.addRoutes(RoutePageCompanyManage::package, RoutePageCompanyManage::route());
}

} // namespace qorv
