/*
 * Logs a developer in from environment variables and opens the page chosen there. Opening "/"
 * makes a DevStartCtrl, whose onReady reads the environment and hands the account and the target
 * route to a coroutine that outlives the call. The router moves in the callback given to GetToken,
 * or goes straight to the login page when the user or password is absent.
 */
#include "routepagedev.h"

#include "devstartctrl.h"

#include "customerlist/customerctrlimp.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "platform/router/pendingscreen.h"
#include "routepageaccount.h"
#include "routepageapp.h"
#include "routepagecompanymanage.h"
#include "routepageemployee.h"
#include "routepageinvoice.h"
#include "routepagereceiptpayment.h"
#include "routepagereport.h"
#include "routepagesetting.h"
#include "routepagevoucher.h"
#include "routepagewarehouse.h"
#include "session/login/gettoken.h"
#include "shiftmanagement/shiftmanagementctrl.h"
#include "tagmanage/tagmanagectrl.h"
#include "utils/routepageorder.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QProcessEnvironment>

namespace qorv {

Q_LOGGING_CATEGORY(lcDevRoute, "qorv.routes.dev")

QString RoutePageDev::startRoute(const QString &start)
{
    // A fixed table: the environment chooses among these pages, it never names one itself.
    if (start == QLatin1String("setting"))
        return RoutePageSetting::storeConfigRoute;
    if (start == QLatin1String("account"))
        return RoutePageAccount::loginRoute;
    if (start == QLatin1String("voucher"))
        return RoutePageVoucher::managementRoute;
    if (start == QLatin1String("customer"))
        return customer::CustomerCtrlImp::kRoute;
    if (start == QLatin1String("tag"))
        return tag::TagManageCtrl::kRoute;
    if (start == QLatin1String("warehouse"))
        return RoutePageRsInOutWard::warehouseRoute;
    if (start == QLatin1String("invoice"))
        return RoutePageInvoice::invoicesRoute;
    if (start == QLatin1String("report"))
        return ReportPageRoute::reportRoute;
    if (start == QLatin1String("shift"))
        return shift::ShiftManagementCtrl::kRoute;
    if (start == QLatin1String("receipt_payment"))
        return RoutePageReceiptPayment::receiptPaymentRoute;
    if (start == QLatin1String("employee"))
        return RoutePageEmployee::staffRoute;
    if (start == QLatin1String("company"))
        return RoutePageCompanyManage::companyManageRoute;
    // The comparisons are case-sensitive, so "Setting" ends here just as "order" or an unset
    // variable does.
    return RoutePageOrder::orderViewRoute;
}

void DevStartCtrl::onReady()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString user = env.value(QStringLiteral("TILLORA_DEV_USER"));
    const QString password = env.value(QStringLiteral("TILLORA_DEV_PASSWORD"));
    bool storeOk = false;
    // An unset or non-numeric value leaves storeOk false, and the login then gets no store id
    // instead of 0: "42" gives 42, "42a" gives nullopt.
    const qint64 store = env.value(QStringLiteral("TILLORA_DEV_STORE")).toLongLong(&storeOk);
    const QString next = RoutePageDev::startRoute(env.value(QStringLiteral("TILLORA_DEV_START")));
    if (user.isEmpty() || password.isEmpty()) {
        qCWarning(lcDevRoute) << "the development entry needs TILLORA_DEV_USER and TILLORA_DEV_PASSWORD";
        m_router.offAllNamed(RoutePageAccount::loginRoute);
        return;
    }
    // The store and the services come from the application's own start, which ran before.
    LoginModel account{user, password, storeOk ? std::optional<qint64>(store) : std::nullopt};
    // The lambda captures nothing on purpose: the closure is a temporary that is gone after this
    // statement, while parameters are kept in the coroutine frame across the co_await. The model
    // and route are therefore passed by value, and the two references name objects the controller
    // only refers to.
    [](QPointer<DevStartCtrl> self, GetToken &getToken, Router &router, LoginModel model,
        QString route) -> QCoro::Task<> {
        const bool entered = co_await getToken.getToken(
            [self, &router, route] {
                // The controller may be destroyed while the login is pending; the QPointer is then
                // null and the router stays where the user has gone.
                if (self)
                    router.offAllNamed(route);
            },
            std::move(model));
        if (!entered)
            qCWarning(lcDevRoute) << "the development account was refused";
    }(QPointer<DevStartCtrl>(this), m_getToken, m_router, std::move(account), next);
}

DevStartCtrl *DevStartCtrl::obtain(const Services &services)
{
    return services.registry->put(makeShared<DevStartCtrl>(GetToken::instance(), services), RoutePageOrder::devRoute);
}

void registerDev(AppRegistration &app)
{
    // Registered under the application package's name, so RoutePage::assemble puts "/" in that
    // package's place and not after all the others.
    app.addRoutes(RoutePageApp::package,
        {{RoutePageOrder::devRoute, PendingScreen::page(),
            [](const QVariant &) -> QObject * { return DevStartCtrl::obtain(); }}});
}

} // namespace qorv
