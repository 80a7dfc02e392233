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
void snack(const QString &text, bool success)
{
    UiBus::instance().showSnackBar(text, BaseGetxController::snackBarDuration(tr_(text), 2000), success);
}
} // namespace

ChangePasswordCtrImp::ChangePasswordCtrImp(bool fromLogin, QObject *parent)
    : ChangePasswordCtr(fromLogin, parent)
{
}

void ChangePasswordCtrImp::onInit()
{
    ChangePasswordCtr::onInit();
    setAccountName(AppInfor::instance().userName());
    loadAccountName();
}

QCoro::Task<> ChangePasswordCtrImp::loadAccountName()
{
    const QPointer<ChangePasswordCtrImp> self(this);
    co_await AppInfor::instance().getUsenamePassword();
    if (self)
        setAccountName(AppInfor::instance().userName());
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
        const bool stored = co_await SecureStorage::instance().saveData(SessionKeys::loginPassword, password);
        if (!stored)
            qCWarning(lcChangePassword) << "the new password could not be remembered";
        if (self)
            co_await getAuthenNew();
    }
    QString text = reasonText(answer->reason);
    if (text.isEmpty()) // an answer without a reason still gets a plain message
        text = changed ? QStringLiteral("changePassword_success") : QStringLiteral("error_errorSystem1");
    snack(text, changed);
    if (self)
        hideLoadingOverlay();
}

QCoro::Task<> ChangePasswordCtrImp::getAuthenNew()
{
    const QPointer<ChangePasswordCtrImp> self(this);
    showLoading();
    co_await AppInfor::instance().getUsenamePassword();
    if (!self)
        co_return;
    LoginModel model{AppInfor::instance().userName(), AppInfor::instance().password(), std::nullopt};
    const std::optional<qint64> companyId = AppBox::comId();
    const auto answer = co_await m_loginRepository.getAuthenticate(std::move(model), companyId);
    if (!self)
        co_return;
    if (answer && answer->status && answer->data) {
        const Login::FuncLogin enter = []() -> QCoro::Task<> { co_await Login::login().loginSuccess(false); };
        const LoginResponse data = *answer->data;
        const bool saved = co_await Login::login().saveData(data, companyId, enter);
        if (saved && self)
            clearForm();
    } else if (answer) {
        // The change went through but this login did not: the page stays, with the login's reason.
        const QString reason = answer->reason.isEmpty() ? QStringLiteral("error_errorSystem1") : answer->reason;
        snack(reason, false);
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
