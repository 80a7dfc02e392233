#include "routepagevoucher.h"

#include "voucher/create/createvoucherctrlimp.h"
#include "voucher/management/vouchermanagementctrl.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontroller.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageVoucher::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The simple-voucher form of a phone: an ArgumentToVoucherDetail from the list, or nothing
        // for a new voucher. It comes before the promotion form, as in the route table's place.
        {voucher::VoucherManagementCtrl::kCreateRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/voucher/create/CreateVoucherPage.qml")),
            [](const QVariant &args) -> QObject * {
                return voucher::CreateVoucherCtrlImp::forRoute(args, Services::process());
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
