/*
 * Builds the account package's route table, which ties each route name to a QML page and, where
 * the page needs one, to a function that makes its controller. The application takes the whole
 * table through registerAccount. Controllers are made inside those functions, not while the table
 * is built, so building it starts no timer or request.
 */
#include "routepageaccount.h"

#include "forgotpassword/controller/forgotpassctrlimp.h"
#include "forgotpassword/controller/setpasscontrollerimp.h"
#include "login/loginctrlimp.h"
#include "otp/controller/otpcontrollerimp.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "selectcompany/controller/selectcompanyctrlimp.h"
#include "session/login/routelogin.h"
#include "signup/controller/registerctrlimp.h"

namespace qorv {

namespace {
QUrl page(const char *file)
{
    // The file is given relative to the module's qml folder: "otp/OtpPage.qml" becomes
    // "qrc:/Qorv/Account/qml/otp/OtpPage.qml".
    return QUrl(QStringLiteral("qrc:/Qorv/Account/qml/") + QString::fromLatin1(file));
}
} // namespace

QList<RouteDef> RoutePageAccount::route()
{
    // Each page registers its controller by the abstract type, for the page's life.
    return {
        {loginRoute, page("login/LoginPage.qml"),
            [](const QVariant &) -> QObject * {
                // Made without a QObject parent, since the shared pointer owns it and a parent
                // would delete it a second time.
                return Registry::instance().put<LoginCtrl>(makeShared<LoginCtrlImp>());
            }},
        {forgotPasswordRoute, page("forgotpassword/ForgotPassword.qml"),
            [](const QVariant &) -> QObject * {
                return Registry::instance().put<ForgotPassCtrl>(makeShared<ForgotPassCtrlImp>());
            }},
        {otpRoute, page("otp/OtpPage.qml"),
            [](const QVariant &args) -> QObject * {
                // The argument is passed on unchecked; the controller tests for an OtpArgument
                // itself and falls back to an empty one.
                return Registry::instance().put<OtpController>(makeShared<OtpControllerImp>(args));
            }},
        {changePasswordRoute, page("forgotpassword/SetNewPassWordPage.qml"),
            [](const QVariant &args) -> QObject * {
                // After a password reset the argument is the SetPassArg that goToChangePassword
                // packs, with the account and the verified code.
                return Registry::instance().put<SetPassController>(makeShared<SetPassControllerImp>(args));
            }},
        {registerRoute, page("signup/RegisterPage.qml"),
            [](const QVariant &) -> QObject * {
                return Registry::instance().put<RegisterCtrl>(makeShared<RegisterCtrlImp>());
            }},
        {successRoute, page("signup/RegisterSuccessPage.qml"), {}},
        {RouteLogin::selectCompanyRoute, page("selectcompany/SelectCompanyPage.qml"),
            [](const QVariant &args) -> QObject * {
                return Registry::instance().put<SelectCompanyCtrl>(makeShared<SelectCompanyCtrlImp>(args));
            }},
    };
}

void registerAccount(AppRegistration &app)
{
    app.addRoutes(RoutePageAccount::package, RoutePageAccount::route());
}

} // namespace qorv
