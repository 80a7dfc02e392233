/*
 * Logs demo accounts in through the application's own login repository and session singletons, and
 * puts those singletons back to a fresh state for a restart. Both login paths authenticate first
 * and keep the credentials and permissions before the session is saved. They differ at the end:
 * loginAs loads the session globals itself, while manualLogin hands saveData a continuation that
 * runs loginSuccess.
 */
#include "demologin.h"

namespace qorv::test {

DemoLogin cafeOwner()
{
    return {QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101};
}

DemoLogin fuelCashier()
{
    return {QStringLiteral("thungan.baichay"), QStringLiteral("BaiChay@2024"), 102};
}

std::optional<LoginResponse> authenticate(const QString &user, const QString &password, std::optional<qint64> companyId)
{
    LoginModel model{user, password, std::nullopt};
    const auto answer = finish(Login::login().loginRepository().getAuthenticate(model, companyId));
    // No answer, a false status and an accepted answer without data all end as nullopt, so callers
    // cannot tell them apart.
    if (!answer || !answer->status || !answer->data)
        return std::nullopt;
    return *answer->data;
}

void keepCredentials(const QString &user, const QString &password, const LoginResponse &session)
{
    finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, user));
    finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, password));
    Login::login().getPermission(session.permissionList);
}

bool loginAs(const QString &user, const QString &password, qint64 companyId)
{
    const auto session = authenticate(user, password, companyId);
    if (!session)
        return false;
    keepCredentials(user, password, *session);
    if (!finish(Login::login().saveData(*session, companyId)))
        return false;
    if (!finish(AppInfor::instance().initData()))
        return false;
    finish(AppInfor::instance().getUsenamePassword());
    return true;
}

bool manualLogin(const QString &user, const QString &password, std::optional<qint64> companyId)
{
    const auto session = authenticate(user, password, companyId);
    if (!session)
        return false;
    keepCredentials(user, password, *session);
    // The lambda captures nothing, so its coroutine never reaches back into a closure that may be
    // gone when it resumes.
    return finish(Login::login().saveData(
        *session, companyId, []() -> QCoro::Task<> { co_await Login::login().loginSuccess(); }));
}

void restartSession(SessionFixture &fx, backend::StandInBackend &server)
{
    fx.openStore();
    AppInfor::instance().reset();
    Permissions::instance().reset();
    Router::instance().clear();
    Router::instance().offAllNamed(QStringLiteral("/splash_app"));
    UiBus::instance().reset();
    // Cleared last, so a test sees only requests recorded after the restart.
    server.clearRequests();
}

} // namespace qorv::test
