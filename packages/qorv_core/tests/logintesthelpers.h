#pragma once
// The login screen's steps without its page, shared by the tests of the session flow (core) and
// of the login page's controller (account package).

#include "session/login/login.h"
#include "standinbackend.h"

#include "sessiontesthelpers.h"

namespace qorv::test {

/// The login screen's order: authenticate, keep the credentials, apply the permissions, store
/// the session and finish it (with the default-password check).
inline bool manualLogin(const QString &user, const QString &password, std::optional<qint64> companyId = std::nullopt)
{
    auto answer = finish(Login::login().loginRepository().getAuthenticate({user, password, std::nullopt}, companyId));
    if (!answer || !answer->data || !answer->status)
        return false;
    finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, user));
    finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, password));
    Login::login().getPermission(answer->data->permissionList);
    return finish(Login::login().saveData(
        *answer->data, companyId, []() -> QCoro::Task<> { co_await Login::login().loginSuccess(); }));
}

/// A restart: the store is opened again and memory starts afresh.
inline void restartSession(SessionFixture &fx, backend::StandInBackend &server)
{
    fx.openStore();
    AppInfor::instance().reset();
    Permissions::instance().reset();
    Router::instance().clear();
    Router::instance().offAllNamed(QStringLiteral("/splash_app"));
    UiBus::instance().reset();
    server.clearRequests();
}

} // namespace qorv::test
