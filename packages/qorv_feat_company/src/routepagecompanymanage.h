#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The company-management package's route list, under its place in the route table (between
/// the warehouse list and the order list).
struct RoutePageCompanyManage
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("company_manage");

    /// The store list: beside the form on a tablet or desktop, alone on a phone.
    static inline const QString companyManageRoute = QStringLiteral("/company_manage");
    /// A phone's store form: the store (a Company's map) as the argument, none to add a store.
    static inline const QString detailCompanyRoute = QStringLiteral("/detail_company");

    /// "/company_manage"'s view: the list alone or the two-part window, as the layout rules.
    static inline const QUrl companyManagePage
        = QUrl(QStringLiteral("qrc:/Qorv/CompanyManage/qml/company/window/CompanyManagePage.qml"));
    /// "/detail_company"'s view (also the wide window's right part).
    static inline const QUrl detailCompanyPage
        = QUrl(QStringLiteral("qrc:/Qorv/CompanyManage/qml/company/detail/DetailCompanyPage.qml"));

    static QList<RouteDef> route();
};

/// Registers the company-management package: its routes (and, through them, its controllers).
void registerCompanyManage(AppRegistration &app);

} // namespace qorv
