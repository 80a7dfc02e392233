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
    std::function<QCoro::Task<>()> online = [this] { return quickLoginOnline(); };
    std::function<QCoro::Task<>()> offline = &LoginCtrlImp::enterOnStoredSession;
    co_await checkConnectivityFunction(std::move(online), std::move(offline));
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

    // A named model: GCC 12 destroys a braced temporary of a co_await expression twice.
    LoginModel model{*userName, *password, std::nullopt};
    const std::optional<qint64> companyId = AppBox::comId();
    const auto answer = co_await m_repository.getAuthenticate(std::move(model), companyId);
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
