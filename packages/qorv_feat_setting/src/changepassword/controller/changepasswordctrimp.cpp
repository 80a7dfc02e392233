#include "changepasswordctrimp.h"

#include "platform/secure/securestorage.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "session/logout/configaccount.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

Q_LOGGING_CATEGORY(lcChangePassword, "qorv.setting.changepassword")

namespace {
/// A snack bar that needs no controller: the page may be gone (the main frame replaced every
/// route) by the time the change's outcome is shown.
void snack(UiBus &ui, const Tr &tr, const QString &text, bool success)
{
    ui.showSnackBar(text, BaseGetxController::snackBarDuration(tr.t(text), 2000), success);
}
} // namespace

ChangePasswordCtrImp::ChangePasswordCtrImp(bool fromLogin, const Services &services, QObject *parent)
    : ChangePasswordCtr(fromLogin, services, parent)
    , m_appInfor(*services.appInfor)
    , m_secureStorage(*services.secureStorage)
    , m_login(Login::login())
{
}

void ChangePasswordCtrImp::onInit()
{
    ChangePasswordCtr::onInit();
    setAccountName(m_appInfor.userName());
    loadAccountName();
}

QCoro::Task<> ChangePasswordCtrImp::loadAccountName()
{
    const QPointer<ChangePasswordCtrImp> self(this);
    co_await m_appInfor.getUsenamePassword();
    if (self)
        setAccountName(m_appInfor.userName());
}

QString ChangePasswordCtrImp::reasonText(const QString &reason)
{
    static const QHash<QString, QString> table{
        {QStringLiteral("changePassword_PASSWORD_DUPLICATE_CODE"), QStringLiteral("changePassword_reasonDuplicate")},
        {QStringLiteral("changePassword_EXCEPTION_ERROR"), QStringLiteral("changePassword_reasonException")},
        {QStringLiteral("changePassword_SUCCESS"), QStringLiteral("changePassword_success")},
    };
    return table.value(reason, reason);
}

QCoro::Task<> ChangePasswordCtrImp::confirm()
{
    if (isLoadingOverlay() || isLoading())
        co_return; // a change is on its way: the done key and the button share it
    touchAll();
    if (!isFormValid())
        co_return;

    ChangePasswordRequest request{currentPassword(), newPassword(), confirmPassword(), isLogoutAll()};
    const QString password = request.newPassword;
    const QPointer<ChangePasswordCtrImp> self(this);
    // The outcome is told even when the page is gone by then.
    UiBus &ui = m_ui;
    const Tr &tr = m_tr;
    showLoadingOverlay();
    const auto answer = co_await m_changePassRepo.changePassword(std::move(request));
    if (!self)
        co_return;
    if (!answer) {
        // No JSON answer: the request service has reported it.
        hideLoadingOverlay();
        co_return;
    }
    const bool changed = answer->status;
    if (changed) {
        const bool stored = co_await m_secureStorage.saveData(SessionKeys::loginPassword, password);
        if (!stored)
            qCWarning(lcChangePassword) << "the new password could not be remembered";
        if (self)
            co_await getAuthenNew();
    }
    QString text = reasonText(answer->reason);
    if (text.isEmpty()) // an answer without a reason still gets a plain message
        text = changed ? QStringLiteral("changePassword_success") : QStringLiteral("error_errorSystem1");
    snack(ui, tr, text, changed);
    if (self)
        hideLoadingOverlay();
}

QCoro::Task<> ChangePasswordCtrImp::getAuthenNew()
{
    const QPointer<ChangePasswordCtrImp> self(this);
    // The services outlive the controller, which may close while the session is stored.
    UiBus &ui = m_ui;
    const Tr &tr = m_tr;
    Login &login = m_login;
    showLoading();
    co_await m_appInfor.getUsenamePassword();
    if (!self)
        co_return;
    LoginModel model{m_appInfor.userName(), m_appInfor.password(), std::nullopt};
    const std::optional<qint64> companyId = AppBox::comId();
    const auto answer = co_await m_loginRepository.getAuthenticate(std::move(model), companyId);
    if (!self)
        co_return;
    if (answer && answer->status && answer->data) {
        const Login::FuncLogin enter = [session = &login]() -> QCoro::Task<> { co_await session->loginSuccess(false); };
        const LoginResponse data = *answer->data;
        const bool saved = co_await login.saveData(data, companyId, enter);
        if (saved && self)
            clearForm();
    } else if (answer) {
        // The change went through but this login did not: the page stays, with the login's reason.
        const QString reason = answer->reason.isEmpty() ? QStringLiteral("error_errorSystem1") : answer->reason;
        snack(ui, tr, reason, false);
    }
    if (self)
        hideLoading();
}

QCoro::Task<> ChangePasswordCtrImp::skip()
{
    if (!changePasswordFromLogin())
        co_return;
    // Not changing the default password means not entering: the session ends and the login page
    // opens, so neither this page nor a restart's silent re-login lets the default password in.
    co_await ConfigAccount::deleteDataAndGotoLogin();
}

} // namespace qorv
