#include "routepagevoucher.h"

#include "applyvoucherctrlimp.h"
#include "managementvoucherctrlimp.h"
#include "voucher/create/createvoucherctrlimp.h"
#include "voucher/management/vouchermanagementctrl.h"
#include "voucher/management/vouchermanagementctrlimp.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontroller.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageVoucher::route()
{
    // One entry per page route, each added with its page, in the package's order: the simple
    // vouchers' list, form and apply page, the management page, the promotion form, then the
    // promotion detail of a phone. The route table is where each page's services are resolved
    // (the process's, handed to the controller). The development entry "/" is the application's.
    return {
        // The simple-voucher list as a page of its own: the phone list or the two halves, as the
        // window is when it opens.
        {voucher::VoucherManagementCtrl::kListRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/management/VoucherRoutePage.qml")),
            [](const QVariant &) -> QObject * {
                return voucher::VoucherManagementCtrlImp::obtain(Services::process());
            }},
        // The simple-voucher form of a phone: an ArgumentToVoucherDetail from the list, or nothing
        // for a new voucher.
        {voucher::VoucherManagementCtrl::kCreateRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/voucher/create/CreateVoucherPage.qml")),
            [](const QVariant &args) -> QObject * {
                return voucher::CreateVoucherCtrlImp::forRoute(args, Services::process());
            }},
        // The apply page of a simple voucher: the voucher (a VoucherModel, or its JSON keys).
        {voucher::ApplyVoucherCtrl::kRoute, voucher::ApplyVoucherCtrlImp::pageUrl(),
            [](const QVariant &args) -> QObject * {
                return voucher::ApplyVoucherCtrlImp::forRoute(args, Services::process());
            }},
        // The package's entry, the home tile "VOUCHER": the simple vouchers and the promotions.
        {voucher::ManagementVoucherCtrl::kRoute, voucher::ManagementVoucherCtrlImp::pageUrl(),
            [](const QVariant &) -> QObject * {
                return voucher::ManagementVoucherCtrlImp::forRoute(Services::process());
            }},
        // The promotion form of a phone: the promotion to edit (its JSON object), or nothing for a
        // new one.
        {promotion::VoucherDetailController::kCreateRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherdetail/VoucherCreatePage.qml")),
            [](const QVariant &args) -> QObject * {
                return promotion::VoucherDetailControllerImp::forRoute(args, Services::process());
            }},
        // The promotion detail page of a phone: the promotion (the list's row), or its JSON object.
        {promotion::VoucherListController::kDetailRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherdetail/VoucherDetailPage.qml")),
            [](const QVariant &args) -> QObject * {
                return promotion::VoucherDetailControllerImp::forRoute(args, Services::process());
            }},
    };
}

void registerVoucher(AppRegistration &app)
{
    app.addRoutes(RoutePageVoucher::package, RoutePageVoucher::route());
}

} // namespace qorv
