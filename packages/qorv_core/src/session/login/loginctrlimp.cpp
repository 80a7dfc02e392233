#include "loginctrlimp.h"

#include "connectivity/configtillora.h"
#include "login.h"
#include "platform/router/router.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/appbox/sessionlog.h"
#include "session/securestorage/securestorage.h"

#include <QPointer>

namespace qorv {

namespace {
void toLogin()
{
    Router::instance().offAllNamed(QStringLiteral("/login"));
}
} // namespace

LoginCtrlImp::LoginCtrlImp(QObject *parent)
    : LoginCtrl(parent)
{
}

QCoro::Task<> LoginCtrlImp::funcQuickLoginPos()
{
    co_await checkConnectivityFunction([this] { return quickLoginOnline(); }, &LoginCtrlImp::enterOnStoredSession);
}

QCoro::Task<> LoginCtrlImp::enterOnStoredSession()
{
    co_await Login::login().loginSuccess(false);
}

QCoro::Task<> LoginCtrlImp::quickLoginOnline()
{
    const QPointer<LoginCtrlImp> self(this);
    const std::optional<QString> userName = co_await SecureStorage::instance().readData(SessionKeys::loginUserName);
    const std::optional<QString> password = co_await SecureStorage::instance().readData(SessionKeys::loginPassword);
    if (!self)
        co_return;
    if (!userName || !password) {
        qCWarning(lcSession) << "re-login: no stored credentials";
        toLogin();
        co_return;
    }

    const auto answer = co_await m_repository.getAuthenticate(LoginModel{*userName, *password, std::nullopt}, AppBox::comId());
    if (!self)
        co_return; // the controller closed meanwhile: the re-login was abandoned
    if (!answer) {
        toLogin();
        co_return;
    }
    // The new session must be stored before entering: entering on the old token would fail at
    // the first request.
    bool saved = false;
    if (answer->data && answer->data->id != 0)
        saved = co_await Login::login().saveData(*answer->data, answer->data->companyId);
    if (!answer->status || !saved) {
        toLogin();
        co_return;
    }
    Login::login().getPermission(answer->data->permissionList);
    co_await Login::login().loginSuccess(false);
}

} // namespace qorv
