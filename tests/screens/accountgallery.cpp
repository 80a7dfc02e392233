/*
 * Builds the controllers of the account pages and drives each through its own setters and
 * validators into the state its page is shown in. All of this happens in the constructor, which
 * runs once, on the first call of instance(). QML reaches the same object through create(), so
 * every page reads controllers from that single set-up and changes made on a page stay for later
 * views.
 */
#include "accountgallery.h"

#include "forgotpassword/controller/forgotpassctrlimp.h"
#include "forgotpassword/controller/setpasscontrollerimp.h"
#include "login/loginctrlimp.h"
#include "otp/controller/otpcontrollerimp.h"
#include "selectcompany/controller/selectcompanyctrlimp.h"
#include "session/login/routelogin.h"
#include "signup/controller/registerctrlimp.h"

using namespace qorv;

AccountGallery::AccountGallery()
{
    auto *login = new LoginCtrlImp(Services::process(), this);
    login->setUserName(QStringLiteral("minhkhoa"));
    m_login = login;

    // A login sent empty: the two field messages.
    auto *errors = new LoginCtrlImp(Services::process(), this);
    errors->validateForm();
    m_loginErrors = errors;

    auto *choice = new SelectCompanyCtrlImp(
        RouteLogin::arguments(
            {{101, QStringLiteral("Cà phê Gió Biển")}, {102, QStringLiteral("Cửa hàng xăng dầu Bãi Cháy")}},
            std::nullopt),
        Services::process(), this);
    // The id must be one of the two handed over above; 101 is the first, so the page shows a
    // choice already made.
    choice->selectCompany(101);
    m_selectCompany = choice;

    // A sign-up sent with a name and a short tax code only: the messages of the other fields.
    auto *form = new RegisterCtrlImp(Services::process(), this);
    form->setFullName(QStringLiteral("Lê Thu Hà"));
    form->setTaxCode(QStringLiteral("01098"));
    form->validateForm();
    m_register = form;

    // The code page takes its input as one argument wrapped in a QVariant, so the fields are
    // filled before the controller is built.
    OtpArgument argument;
    argument.fullName = QStringLiteral("Lê Thu Hà");
    argument.companyName = QStringLiteral("Tiệm bánh Hoa Sữa");
    argument.phoneNumber = QStringLiteral("0911222333");
    argument.isRegister = true;
    auto *otp = new OtpControllerImp(QVariant::fromValue(argument), Services::process(), this);
    otp->startTimer();
    otp->countdown()->start(OtpController::CountdownSeconds);
    otp->setOtp(QStringLiteral("2468"));
    m_otp = otp;

    auto *forgot = new ForgotPassCtrlImp(Services::process(), this);
    forgot->setAccount(QStringLiteral("0912345678"));
    m_forgot = forgot;

    auto *setPassword = new SetPassControllerImp(
        QVariant::fromValue(SetPassArg{QStringLiteral("0912345678"), {}}), Services::process(), this);
    // The two passwords differ only in their last character, which gives validateForm() a mismatch
    // to report.
    setPassword->setNewPasswordText(QStringLiteral("MatKhauMoi@1"));
    setPassword->setConfirmPassword(QStringLiteral("MatKhauMoi@2"));
    setPassword->validateForm();
    m_setPassword = setPassword;
}

AccountGallery &AccountGallery::instance()
{
    // The object is held by a pointer and not destroyed at exit, so no controller is torn down
    // after the application object has gone.
    static AccountGallery *gallery = new AccountGallery;
    return *gallery;
}

AccountGallery *AccountGallery::create(QQmlEngine *, QJSEngine *)
{
    // Without this the engine would own the singleton and delete it with itself, leaving
    // instance() with a dangling reference.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}
