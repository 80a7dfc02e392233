/*
 * Logs in with a supplied account and runs the whole start-up chain in one coroutine:
 * authenticate, keep the credentials, store the session, apply the permissions, load AppInfor and
 * the store settings, then call the continuation. Session storage and permissions go through the
 * shared Login instance, while the closing configuration requests use a repository of its own. A
 * step that answers false ends the chain, so the continuation does not run.
 */
#include "gettoken.h"

#include "configcompany.h"
#include "controller/basegetxcontroller.h"
#include "login.h"
#include "platform/secure/securestorage.h"
#include "popup/showpopup.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"

namespace qorv {

GetToken &GetToken::instance()
{
    static GetToken *instance = new GetToken; // lives for the run
    return *instance;
}

GetToken::GetToken()
    : m_login(Login::login())
    , m_controller(std::make_unique<BaseGetxController>())
    , m_repository(std::make_unique<StoreConfigRepository>(m_controller.get()))
{
}

QCoro::Task<bool> GetToken::getToken(std::function<void()> action, LoginModel account)
{
    // Trimming the coroutine's own copy makes the text sent and the text stored below the same.
    account.username = account.username.trimmed();
    account.password = account.password.trimmed();
    const auto answer = co_await m_login.loginRepository().getAuthenticate(account);
    // An empty optional covers both no answer and an unreadable one, so these share the message
    // for wrong credentials.
    if (!answer || !answer->data) {
        ShowPopup::showErrorMessage(QStringLiteral("Tài khoản hoặc mật khẩu không đúng. Bạn vui lòng kiểm tra lại!"));
        co_return false;
    }
    // Written before the status test, so the credentials are kept even when the login stops there.
    // saveData later replaces the user name with the one from the answer.
    co_await SecureStorage::instance().saveData(SessionKeys::loginUserName, account.username);
    co_await SecureStorage::instance().saveData(SessionKeys::loginPassword, account.password);
    if (!answer->status) {
        ShowPopup::showErrorMessage(QStringLiteral("Tài khoản nhiều cửa hàng, vui lòng nhập thêm id công ty"));
        co_return false;
    }
    const LoginResponse &data = *answer->data;
    // The id is passed along, so saveData looks for exactly that store: with companyId 7 the list
    // must hold a store with id 7, and its first-store fallback does not apply.
    const bool saved = co_await m_login.saveData(data, data.companyId);
    if (!saved)
        co_return false;
    m_login.getPermission(data.permissionList);
    // Results are named: GCC 12 mishandles co_await inside a condition.
    const bool loaded = co_await AppInfor::instance().initData();
    // The settings loads below take the store id from AppInfor's lastCompany, so there is no point
    // going on without it.
    if (!loaded)
        co_return false;
    const bool settings = co_await ConfigCompany::configCompany().getDataSplash();
    if (!settings)
        co_return false;
    const bool reloaded = co_await AppInfor::instance().initData();
    if (!reloaded)
        co_return false;
    // This full load reports nothing back, so a failure in it does not keep `action` from running.
    co_await getAppInfoConfigs();
    // Calling an empty std::function throws, hence the test.
    if (action)
        action();
    co_return true;
}

QCoro::Task<> GetToken::getAppInfoConfigs()
{
    // A QCoro task starts when it is created, so the owner request does not wait for the
    // configuration answer; the two awaits only join them.
    QCoro::Task<> config = getCompanyConfig();
    QCoro::Task<> owner = getDataOrder();
    co_await config;
    co_await owner;
}

QCoro::Task<> GetToken::getCompanyConfig()
{
    co_await Login::fetchCompanyConfig(*m_repository);
}

QCoro::Task<> GetToken::getDataOrder()
{
    co_await Login::fetchOwnerInfo(*m_repository);
}

} // namespace qorv
